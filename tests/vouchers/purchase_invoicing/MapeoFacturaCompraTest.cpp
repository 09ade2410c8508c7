// Each field of a new supplier's invoice of the order lines traced to the columns it stores, on both
// engines (MapeoGrabacion.h): an invoice "FC" in dollars at 4.25 from account 1-100 in the purchase
// book, one line and one instalment, no journal entry (the entry's fields are the entry tests'), each
// value of one kind its own, saved into a fresh company and then once per field with only that field
// changed.
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/EsperasEstacion.h"
#include "tests/support/Estacion.h"
#include "tests/support/MapeoDiaTrabajo.h"
#include "tests/support/MapeoGrabacion.h"
#include "tests/vouchers/AsientoFacturacion.h"
#include "tests/vouchers/MapeoBajaComprobante.h"
#include "tests/vouchers/MapeoCuentaComprobante.h"
#include "tests/vouchers/purchase_invoicing/FacturacionCompra.h"
#include "tests/vouchers/sales_invoicing/LineasPedidoGemelas.h"
#include "vouchers/purchase_invoicing/posting/GrabarFacturaCompra.h"

#include <map>
#include <optional>

namespace {

using namespace compras;
namespace pi = vouchers::purchase_invoicing;
using R = pi::FacturaCompraAGrabar;
using prueba::Clase;

class MapeoFacturaCompra : public FacturacionCompra {
  protected:
    // Saved on the fixture's working day, or on `dia` where a row changes it.
    db::Connection& grabar(const R& r, const std::optional<db::DateTime>& dia = std::nullopt) {
        empresaNueva();
        if (dia) s().GLO_FechaResto = *dia;
        pi::NumerosFacturaCompra n;
        if (!pi::GrabarFacturaCompra(s(), r, n)) throw std::runtime_error("nothing saved");
        return *admin;
    }
};
ORV_ON_BOTH_ENGINES(MapeoFacturaCompra);

R registro() {
    R r;
    mapeocuentacomprobante::Llenar(r);
    r.modo = "A";
    r.clave = {"CA", "FC", "A", 3, 77, 1, 100, db::DateTime::date(2024, 3, 6)};
    r.fecha = "07/03/2024";
    r.denominacion = "Factura de compra";
    r.puntoVenta = "0003";
    r.subdiarioIva = "C";
    r.afectacion = "H";
    r.conCuentaCorriente = true;
    r.subtotal = "2100.10";
    r.iva = "1200.30";
    r.acrecIva = "1300.40";
    r.percIva = "1400.50";
    r.percIibb = "0";
    r.impuestosInternos = "1600.70";
    r.total = "7602.05";
    r.cotizacion = "4.25";
    r.observaciones = "Entrega en planta";
    r.cai = "12345678901234";
    r.vencimientoCai = "30/06/2024";
    r.comprobanteFiscal = "S";
    r.plan.Cargado = true;
    r.plan.Descripcion = "Compra en cuotas";
    r.plan.Cuotas = {{"05/04/2024", *db::Currency::parse("1788.72"), *db::Currency::parse("7602.05")}};
    pi::RenglonFacturaCompraAGrabar l;
    l.renglon.rubro = "01";
    l.renglon.articulo = 15;
    l.renglon.cantidad = 1200.25;
    l.renglon.precio = 1300.35;
    l.renglon.costo = 1400.45;
    l.renglon.impuestoInterno = 1600.65;
    l.renglon.tasaIva = 21;
    l.renglon.tasaAcrecentamiento = 10.5;
    l.renglon.tasaPercepcionIva = 3.5;
    l.tipoBien = 12;
    r.renglones = {l};
    return r;
}

pi::RenglonFacturaCompraAGrabar& linea(R& r) {
    return r.renglones[0];
}

TEST_P(MapeoFacturaCompra, EachFieldOfANewInvoiceFeedsItsColumns) {
    // Saved on a working day of its own, after the voucher's date.
    prueba::VerificarConDiaDeTrabajo<R>(
        registro(),
        mapeocuentacomprobante::Con<R>("FACTURACOMPRACABEZA.FCO_", {
            {"the code",
             Clase::Codigo,
             "FC",
             [](R& r) { r.clave.Codigo = "FX"; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURACOMPRACABEZA.FCO_CODIGOCOMPROBANTE",
              "FACTURACOMPRARENGLON.RCO_CODIGOCOMPROBANTE", "IECTASCTES.DEU_CONCEPTOCTACTE",
              "IECTASCTESIM.DIM_CONCEPTOCTACTE", "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO",
              "IETIPOSENTRETEN.PRR_CONCEPTOCTACTE"}},
            {"the letter",
             Clase::Codigo,
             "A",
             [](R& r) { r.clave.Letra = "B"; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURACOMPRACABEZA.FCO_LETRACOMPROBANTE",
              "FACTURACOMPRARENGLON.RCO_LETRACOMPROBANTE", "IECTASCTES.DEU_LETRACBANTE",
              "IECTASCTESIM.DIM_LETRACBANTE", "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO"}},
            {"the point of sale",
             Clase::Codigo,
             "3",
             [](R& r) { r.clave.Sucursal = 13; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURACOMPRACABEZA.FCO_SUCURSALCOMPROBANTE",
              "FACTURACOMPRARENGLON.RCO_SUCURSALCOMPROBANTE", "IECTASCTES.DEU_PUNTOVENTACBANTE",
              "IECTASCTESIM.DIM_PUNTOVENTACBANTE", "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO"}},
            {"the number",
             Clase::Codigo,
             "77",
             [](R& r) { r.clave.Numero = 78; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURACOMPRACABEZA.FCO_NUMEROCOMPROBANTE",
              "FACTURACOMPRARENGLON.RCO_NUMEROCOMPROBANTE", "IECTASCTES.DEU_NUMEROCBANTE",
              "IECTASCTESIM.DIM_NUMEROCBANTE", "IETIPOSENTRETEN.PRR_CARATULA",
              "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO"}},
            {"the account's UEN",
             Clase::Codigo,
             "1",
             [](R& r) { r.clave.UenCuenta = 11; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURACOMPRACABEZA.FCO_CODIGOUENCTA",
              "FACTURACOMPRARENGLON.RCO_CODIGOUENCTA", "IECTASCTES.DEU_CODIGOUEN",
              "IECTASCTESIM.DIM_CODIGOUEN", "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO",
              "IETIPOSENTRETEN.PRR_CODIGOUEN"}},
            {"the account",
             Clase::Codigo,
             "100",
             [](R& r) { r.clave.CodigoCuenta = 110; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURACOMPRACABEZA.FCO_CODIGOMAE",
              "FACTURACOMPRARENGLON.RCO_CODIGOMAE", "IECTASCTES.DEU_CODIGOMAE", "IECTASCTESIM.DIM_CODIGOMAE",
              "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO", "IETIPOSENTRETEN.PRR_CODIGOMAE"}},
            {"the date",
             Clase::Fecha,
             "2024-03-06",
             [](R& r) { r.clave.Fecha = db::DateTime::date(2024, 3, 8); },
             {"FACTURACOMPRACABEZA.FCO_FECHA", "FACTURACOMPRARENGLON.RCO_FECHA", "IECTASCTES.DEU_FECHACBANTE",
              "IECTASCTESIM.DIM_FECHACBANTE", "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO",
              "IETIPOSENTRETEN.PRR_FECHACERTIFICADO", "IETIPOSENTRETEN.PRR_FECHAVENCIMIENTO"}},
            // The date's text dates a sales-book line without a plan; the entry's fields reach nothing
            // without an accounting document.
            {"the date's text", Clase::Fecha, "2024-03-07", [](R& r) { r.fecha = "09/03/2024"; }, {}},
            {"the voucher's name",
             Clase::Texto,
             "Factura de compra",
             [](R& r) { r.denominacion = "Factura A"; },
             {"AUDITORIA.AUD_TABLA"}},
            {"the point of sale's text", Clase::Codigo, "0003", [](R& r) { r.puntoVenta = "0013"; }, {}},
            {"the side",
             Clase::Opcion,
             "H",
             [](R& r) { r.afectacion = "D"; },
             {"IECTASCTES.DEU_AFECTACION", "IETIPOSENTRETEN.PRR_CODCOMRETENCION"}},
            // The purchase header takes the income-tax concept and sends it to no column.
            {"the income-tax concept",
             Clase::Codigo,
             "19",
             [](R& r) { r.cuenta.conceptoGcias = Value(std::int16_t{29}); },
             {}},
            {"the subtotal",
             Clase::Importe,
             "2100.10",
             [](R& r) { r.subtotal = "2110.15"; },
             {"IECTASCTESIM.DIM_BASEIMPONIBLE", "IETIPOSENTRETEN.PRR_BASERETENCION",
              "IETIPOSENTRETEN.PRR_TASA"}},
            {"the VAT",
             Clase::Importe,
             "1200.30",
             [](R& r) { r.iva = "1220.35"; },
             {"FACTURACOMPRACABEZA.FCO_IMPORTEIVA", "IECTASCTESIM.DIM_IMPORTE"}},
            {"the VAT surcharge",
             Clase::Importe,
             "1300.40",
             [](R& r) { r.acrecIva = "1330.45"; },
             {"FACTURACOMPRACABEZA.FCO_IMPORTEACRIVA", "IECTASCTESIM.DIM_IMPORTE"}},
            {"the VAT perception",
             Clase::Importe,
             "1400.50",
             [](R& r) { r.percIva = "1440.55"; },
             {"FACTURACOMPRACABEZA.FCO_IMPORTEPERIVA", "IETIPOSENTRETEN.PRR_TASA",
              "IETIPOSENTRETEN.PRR_TOTALRETENCION"}},
            {"the internal taxes",
             Clase::Importe,
             "1600.70",
             [](R& r) { r.impuestosInternos = "1660.75"; },
             {"FACTURACOMPRACABEZA.FCO_IMPUESTOIMPORTE01"}},
            // The instalments add up to the total: the instalment follows it, in both currencies.
            {"the total",
             Clase::Importe,
             "7602.05",
             [](R& r) {
                 r.total = "7614.80";
                 r.plan.Cuotas[0] = {"05/04/2024", *db::Currency::parse("1791.72"),
                                     *db::Currency::parse("7614.80")};
             },
             {"FACTURACOMPRACABEZA.FCO_IMPORTETOTAL", "IECTASCTES.DEU_IMPORTELOCAL",
              "IECTASCTES.DEU_IMPORTEMONEDA"}},
            // The instalment in currency follows the rate.
            {"the rate",
             Clase::Cambio,
             "4.25",
             [](R& r) {
                 r.cotizacion = "3.75";
                 r.plan.Cuotas[0].ImporteMoneda = *db::Currency::parse("2027.21");
             },
             {"FACTURACOMPRACABEZA.FCO_CAMBIO", "IECTASCTES.DEU_CAMBIO", "IECTASCTES.DEU_IMPORTEMONEDA",
              "IECTASCTESIM.DIM_BASEIMPONIBLE", "IECTASCTESIM.DIM_IMPORTE"}},
            {"the observations",
             Clase::Texto,
             "Entrega en planta",
             [](R& r) { r.observaciones = "Entrega en puerto"; },
             {"FACTURACOMPRACABEZA.FCO_OBSERVACIONES"}},
            {"the CAI",
             Clase::Codigo,
             "12345678901234",
             [](R& r) { r.cai = "12345678901235"; },
             {"FACTURACOMPRACABEZA.FCO_CAI"}},
            {"the CAI's due date",
             Clase::Fecha,
             "2024-06-30",
             [](R& r) { r.vencimientoCai = "15/07/2024"; },
             {"FACTURACOMPRACABEZA.FCO_VTOCAI"}},
            {"the fiscal printer",
             Clase::Opcion,
             "S",
             [](R& r) { r.comprobanteFiscal = "N"; },
             {"FACTURACOMPRACABEZA.FCO_CONFIS"}},
            {"the instalment's date",
             Clase::Fecha,
             "2024-04-05",
             [](R& r) { r.plan.Cuotas[0].Vencimiento = "08/04/2024"; },
             {"IECTASCTES.DEU_FECHADEUDA"}},
            {"the instalments' description",
             Clase::Texto,
             "Compra en cuotas",
             [](R& r) { r.plan.Descripcion = "Compra"; },
             {"IECTASCTES.DEU_DETALLE", "IETIPOSENTRETEN.PRR_REFERENCIA"}},
            {"the line's sub-group",
             Clase::Codigo,
             "01",
             [](R& r) { linea(r).renglon.rubro = "02"; },
             {"FACTURACOMPRARENGLON.RCO_RUBRO", "FACTURACOMPRARENGLON.RCO_SUBRUBRO"}},
            {"the line's article",
             Clase::Codigo,
             "15",
             [](R& r) { linea(r).renglon.articulo = 25; },
             {"FACTURACOMPRARENGLON.RCO_ARTICULO"}},
            {"the line's quantity",
             Clase::Importe,
             "1200.25",
             [](R& r) { linea(r).renglon.cantidad = 1210.5; },
             {"FACTURACOMPRARENGLON.RCO_CANTIDAD"}},
            {"the line's price",
             Clase::Importe,
             "1300.35",
             [](R& r) { linea(r).renglon.precio = 1310.5; },
             {"FACTURACOMPRARENGLON.RCO_PRECIOCOMPRA"}},
            {"the line's cost",
             Clase::Importe,
             "1400.45",
             [](R& r) { linea(r).renglon.costo = 1410.5; },
             {"FACTURACOMPRARENGLON.RCO_PRECIOCOSTO"}},
            // A purchase line keeps no internal tax nor kind of good: they are the entry's and the sales
            // book's.
            {"the line's internal tax",
             Clase::Importe,
             "1600.65",
             [](R& r) { linea(r).renglon.impuestoInterno = 1610.5; },
             {}},
            {"the line's VAT rate",
             Clase::Cambio,
             "21",
             [](R& r) { linea(r).renglon.tasaIva = 27; },
             {"FACTURACOMPRARENGLON.RCO_PORCENTAJEIVA"}},
            {"the line's surcharge rate",
             Clase::Cambio,
             "10.5",
             [](R& r) { linea(r).renglon.tasaAcrecentamiento = 11.5; },
             {"FACTURACOMPRARENGLON.RCO_PORCENTAJEACRIVA"}},
            {"the line's VAT perception rate",
             Clase::Cambio,
             "3.5",
             [](R& r) { linea(r).renglon.tasaPercepcionIva = 4.5; },
             {"FACTURACOMPRARENGLON.RCO_PORCENTAJEPERIVA"}},
            {"the line's kind of good", Clase::Codigo, "12", [](R& r) { linea(r).tipoBien = 22; }, {}},
        }),
        {"2024-03-20", "2024-03-22"},
        [&](const R& r, const db::DateTime& dia) -> db::Connection& { return grabar(r, dia); });
}

}  // namespace

namespace {

class MapeoFacturaCompraBaja
    : public mapeobaja::BajaComprobante<MapeoFacturaCompra, R, pi::NumerosFacturaCompra,
                                        pi::GrabarFacturaCompra> {
  protected:
    // The supplier's number, as typed.
    std::int32_t numeroGuardado(const pi::NumerosFacturaCompra&) const override {
        return registro().clave.Numero;
    }
    // The application rows of its lines.
    void junto(std::int32_t) override { mapeobaja::AplicacionesGuardadas(*admin); }
    // The deletion with the application row 71 of an order line's own row.
    R bajaConAplicacion() {
        R b = baja(registro());
        b.aplicaciones.resize(1);
        b.aplicaciones[0].identificacion = 71;
        return b;
    }
};
ORV_ON_BOTH_ENGINES(MapeoFacturaCompraBaja);

// Each field of the invoice's deletion ("B") traced to what it takes away (MapeoBajaComprobante.h:
// the name and the entry): the invoice's own name reaches the audit row's table; an internal invoice
// keeps no movements, so its deletion leaves the current account's rows alone; a settlement on behalf
// of others stops after its header and order rows, leaving its movements and its entry too; an
// application row's id finds the row whose invoice part is let go, and a row linked to a remito
// ("RC") gives up its remito part instead (an order line's own row, "" or "RG", its invoice part).
TEST_P(MapeoFacturaCompraBaja, EachFieldOfADeletionFeedsItsColumns) {
    const std::vector<std::string> movimientos = {"IECTASCTES.*", "IECTASCTESIM.*", "IETIPOSENTRETEN.*"};
    std::vector<std::string> conAsiento = movimientos;
    conAsiento.insert(conAsiento.end(), {"IECTBASIENTO.ASE_FECHABAJA", "IECTBASIENTO.TRA_OPERACION"});
    prueba::VerificarMapeo<R>(
        bajaConAplicacion(),
        mapeobaja::FilasBaja<R>({
            {"the voucher's name (audit)",
             Clase::Texto,
             "Factura de compra",
             [](R& r) { r.denominacion = "Factura A"; },
             {"AUDITORIA.AUD_TABLA"}},
            {"an internal invoice", Clase::Opcion, "0", [](R& r) { r.facturaInterna = true; }, movimientos},
            {"a settlement on behalf of others", Clase::Opcion, "0",
             [](R& r) { r.liquidacionCtaOrden = true; }, conAsiento},
            {"the application's id", Clase::Codigo, "71", [](R& r) { r.aplicaciones[0].identificacion = 72; },
             mapeobaja::ParteAplicacion(false)},
            {"the application's link", Clase::Opcion, "",
             [](R& r) { r.aplicaciones[0].fila.VinculadoTipo = "RC"; },
             mapeobaja::ParteAplicacion(false, mapeobaja::ParteAplicacion(true))},
            {"the application's link",
             Clase::Opcion,
             "",
             [](R& r) { r.aplicaciones[0].fila.VinculadoTipo = "RG"; },
             {}},
        }),
        borrar(registro()));
}

// A deletion by another letter, point of sale, number, date or account finds no header; a refused or
// failed marking of its entry stops it too: the save's error box, nothing written, the invoice whole.
TEST_P(MapeoFacturaCompraBaja, ADeletionThatCannotBeDoneRefusesAndKeepsTheInvoice) {
    const std::string cabeza = "Ha Ocurrido un Error al Intentar Grabar en:  {?=CALL BAJA_FACTURACOMPRA";
    Rechazos(registro(), bajaConAplicacion(),
             mapeobaja::RechazosBaja<R>({
                 {"the letter", [](R& r) { r.clave.Letra = "B"; }, {}, cabeza},
                 {"the point of sale", [](R& r) { r.clave.Sucursal = 13; }, {}, cabeza},
                 {"the number", [](R& r) { r.clave.Numero += 10; }, {}, cabeza},
                 {"the date", [](R& r) { r.clave.Fecha = db::DateTime::date(2024, 3, 9); }, {}, cabeza},
                 {"the account's UEN", [](R& r) { r.clave.UenCuenta = 11; }, {}, cabeza},
                 {"the account", [](R& r) { r.clave.CodigoCuenta = 110; }, {}, cabeza},
             }));
}

// Two stations deleting one invoice: the second waits for the first's rows and, once they are gone,
// its header's deletion finds nothing and refuses; the invoice goes once, with one audit row "B".
TEST_P(MapeoFacturaCompraBaja, TwoStationsDeletingOneInvoiceDeleteItOnce) {
    const R b = baja(registro());
    auto luis = otraEstacionComo(s());
    data::Session& otra = **luis;
    std::optional<bool> suya;
    luis->host.expectMessage("Ha Ocurrido un Error al Intentar Grabar en:  {?=CALL BAJA_FACTURACOMPRA",
                             ui::MsgResult::OK);
    // The other station starts once this one has taken the invoice's rows away, before its commit.
    carreraEnPaso(
        s(), "BAJA_RETENCIONESMENSUALES_TOT",
        [&] {
            pi::NumerosFacturaCompra n;
            suya = pi::GrabarFacturaCompra(otra, b, n);
        },
        [&] {
            pi::NumerosFacturaCompra n;
            EXPECT_TRUE(pi::GrabarFacturaCompra(s(), b, n));
        });
    EXPECT_EQ(suya, std::optional<bool>(false));
    EXPECT_EQ(filas("FACTURACOMPRACABEZA"), 0);
    EXPECT_EQ(filas("AUDITORIA WHERE AUD_OPERACION = 'B'"), 1);
}

}  // namespace

namespace {

// The invoice with its journal entry: the accounting document "FACCO" of branch 1, the supplier's line
// on grouping 41's account, the purchase and the internal tax on the lines' own ledger accounts, the
// taxes on the model's, each value its own and apart from the invoice's header (the form fills the
// entry's input from the same boxes: here each apart, so that one taken for the other shows).
class MapeoAsientoFacturaCompra : public MapeoFacturaCompra {
  protected:
    void SetUp() override {
        MapeoFacturaCompra::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_SUBDIARIO, CTD_RESUMECUENTAS) "
            "VALUES (1, 'FACCO', 4, 0)");
        admin->execute(
            "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
            "CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_CUENTAFISICA) VALUES "
            "(1, 'FACCO', 'H', 1, 'ACREEDORES_POR_COMPRAS', 0, NULL), "
            "(1, 'FACCO', 'D', 2, 'COMPRAS', 0, NULL), "
            "(1, 'FACCO', 'D', 3, 'COMPRAS_NOGRAVADOS', 0, NULL), "
            "(1, 'FACCO', 'D', 4, 'IVA', 0, '00002000010000100000000000000000000'), "
            "(1, 'FACCO', 'D', 5, 'IVA_PERCEPCION', 0, '00002000010000300000000000000000000'), "
            "(1, 'FACCO', 'D', 6, 'IB_PERCEPCION', 0, '00002000010000400000000000000000000'), "
            "(1, 'FACCO', 'D', 7, 'IMPUESTOS_INTERNOS', 0, NULL)");
        asientofacturacion::agrupaciones(
            *admin, "Proveedores",
            {"00002000020000100000000000000000000", "00002000020000200000000000000000000"});
    }
};
ORV_ON_BOTH_ENGINES(MapeoAsientoFacturaCompra);

R registroConAsiento() {
    R r = registro();
    r.docContable = "FACCO";
    vouchers::DatosAsientoFacturacion& e = r.asiento;
    asientofacturacion::entrada(e, "H", "FACCO", "C");
    vouchers::RenglonAsientoFacturacion& l = r.renglones[0].asiento;
    l = asientofacturacion::renglon("5.01.01.01.01", "5.01.01.05.01");
    // What the entry's input holds of lines and perceptions of its own is replaced by the lines' and
    // the perception grid's.
    e.Renglones = {l};
    e.Renglones[0].Importe = 2300.45;
    e.Percepciones = {{1530.55, "IB_PERCEPCION"}};
    // One row in the perception grid: fewer than two post the perceptions' total on one line.
    r.percepciones = {{"IB_PERCEPCION_002_0000_B1900", 1510.55}};
    // The supplier's line carries what the other lines add up to (the internal tax spread to the
    // header's 1600.70): the entry balances.
    e.Total = 7942.20;
    return r;
}

// Each field of the invoice that reaches its journal entry, and each field of the entry's input. An
// amount changed alone unbalances the entry: the engine carries the difference to the first line of
// the other side and the header's amount (the debit lines' sum, whatever the invoice's total) moves
// with it. The header's internal taxes are spread over the lines that carry one (here the one line
// takes them all): the line's own amount only makes it carry one. The company posts in pesos: the
// entry's currency and rate reach nothing. The entry's branch reads only the model's result account;
// its account, voucher date and the lines' sub-group, article, quantity, VAT and VAT rate only an
// internal invoice's or a sale's lines (a purchase line keeps its gross amount under "COMPRAS"); the
// VAT surcharge has no line of its own in a purchase; fewer than two perception rows post the
// perceptions' total on one line. The entry's header takes the rest from the voucher's key. The side
// picks the model's column: this model's lines on the other side are refused by the engine.
TEST_P(MapeoAsientoFacturaCompra, EachFieldOfTheEntryFeedsItsColumns) {
    const std::string cabecera = "IECTBASIENTO.ASE_", linea = "IECTBASIENTODET.ASD_";
    const std::vector<std::string> montos = {cabecera + "IMPORTE", linea + "TOTAL", linea + "TOTALMONEDA"};
    const auto entrada = [](R& r) -> vouchers::DatosAsientoFacturacion& { return r.asiento; };
    const auto renglon = [](R& r) -> vouchers::RenglonAsientoFacturacion& { return r.renglones[0].asiento; };
    prueba::VerificarMapeo<R>(
        registroConAsiento(),
        {
            {"the code",
             Clase::Codigo,
             "FC",
             [](R& r) { r.clave.Codigo = "FX"; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURACOMPRACABEZA.FCO_CODIGOCOMPROBANTE",
              "FACTURACOMPRARENGLON.RCO_CODIGOCOMPROBANTE", "IECTASCTES.DEU_CONCEPTOCTACTE",
              "IECTASCTESIM.DIM_CONCEPTOCTACTE", "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO",
              "IETIPOSENTRETEN.PRR_CONCEPTOCTACTE", cabecera + "CLAVEMOVIMIENTO", cabecera + "CONCEPTOCTACTE",
              cabecera + "REFERENCIA"}},
            {"the letter",
             Clase::Codigo,
             "A",
             [](R& r) { r.clave.Letra = "B"; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURACOMPRACABEZA.FCO_LETRACOMPROBANTE",
              "FACTURACOMPRARENGLON.RCO_LETRACOMPROBANTE", "IECTASCTES.DEU_LETRACBANTE",
              "IECTASCTESIM.DIM_LETRACBANTE", "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO",
              cabecera + "CLAVEMOVIMIENTO", cabecera + "IVACOMPROBANTE", cabecera + "REFERENCIA"}},
            {"the point of sale",
             Clase::Codigo,
             "3",
             [](R& r) { r.clave.Sucursal = 13; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURACOMPRACABEZA.FCO_SUCURSALCOMPROBANTE",
              "FACTURACOMPRARENGLON.RCO_SUCURSALCOMPROBANTE", "IECTASCTES.DEU_PUNTOVENTACBANTE",
              "IECTASCTESIM.DIM_PUNTOVENTACBANTE", "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO",
              cabecera + "CLAVEMOVIMIENTO", cabecera + "REFERENCIA"}},
            {"the number",
             Clase::Codigo,
             "77",
             [](R& r) { r.clave.Numero = 78; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURACOMPRACABEZA.FCO_NUMEROCOMPROBANTE",
              "FACTURACOMPRARENGLON.RCO_NUMEROCOMPROBANTE", "IECTASCTES.DEU_NUMEROCBANTE",
              "IECTASCTESIM.DIM_NUMEROCBANTE", "IETIPOSENTRETEN.PRR_CARATULA",
              "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO", cabecera + "CLAVEMOVIMIENTO",
              cabecera + "IVACOMPROBANTE", cabecera + "REFERENCIA"}},
            {"the account's UEN",
             Clase::Codigo,
             "1",
             [](R& r) { r.clave.UenCuenta = 11; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURACOMPRACABEZA.FCO_CODIGOUENCTA",
              "FACTURACOMPRARENGLON.RCO_CODIGOUENCTA", "IECTASCTES.DEU_CODIGOUEN",
              "IECTASCTESIM.DIM_CODIGOUEN", "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO",
              "IETIPOSENTRETEN.PRR_CODIGOUEN", cabecera + "CLAVEMOVIMIENTO", cabecera + "CODIGOENTIDAD",
              cabecera + "REFERENCIA"}},
            {"the account",
             Clase::Codigo,
             "100",
             [](R& r) { r.clave.CodigoCuenta = 110; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURACOMPRACABEZA.FCO_CODIGOMAE",
              "FACTURACOMPRARENGLON.RCO_CODIGOMAE", "IECTASCTES.DEU_CODIGOMAE", "IECTASCTESIM.DIM_CODIGOMAE",
              "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO", "IETIPOSENTRETEN.PRR_CODIGOMAE",
              cabecera + "CLAVEMOVIMIENTO", cabecera + "CODIGOENTIDAD", cabecera + "REFERENCIA"}},
            {"the date",
             Clase::Fecha,
             "2024-03-06",
             [](R& r) { r.clave.Fecha = db::DateTime::date(2024, 3, 8); },
             {"FACTURACOMPRACABEZA.FCO_FECHA", "FACTURACOMPRARENGLON.RCO_FECHA", "IECTASCTES.DEU_FECHACBANTE",
              "IECTASCTESIM.DIM_FECHACBANTE", "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO",
              "IETIPOSENTRETEN.PRR_FECHACERTIFICADO", "IETIPOSENTRETEN.PRR_FECHAVENCIMIENTO",
              cabecera + "CLAVEMOVIMIENTO", cabecera + "FECHA"}},
            {"the name",
             Clase::Texto,
             "Agro Norte SA",
             [](R& r) { r.nombre = "Agro Norte SRL"; },
             {"AUDITORIA.AUD_INFORMACION", "FACTURACOMPRACABEZA.FCO_RAZONSOCIALMAE",
              cabecera + "IVARAZONSOCIAL", cabecera + "REFERENCIA"}},
            {"the voucher's name",
             Clase::Texto,
             "Factura de compra",
             [](R& r) { r.denominacion = "Factura A"; },
             {"AUDITORIA.AUD_TABLA", cabecera + "REFERENCIA"}},
            {"the entry's taxpayer document",
             Clase::Codigo,
             "30-71234567-1",
             [](R& r) { r.documentoMostrado = "30-71234567-9"; },
             {cabecera + "IVACUIT"}},
            {"the point of sale's text",
             Clase::Codigo,
             "0003",
             [](R& r) { r.puntoVenta = "0013"; },
             {cabecera + "IVACOMPROBANTE"}},
            {"the internal taxes",
             Clase::Importe,
             "1600.70",
             [](R& r) { r.impuestosInternos = "1660.75"; },
             {"FACTURACOMPRACABEZA.FCO_IMPUESTOIMPORTE01", cabecera + "IMPORTE", linea + "TOTAL",
              linea + "TOTALMONEDA"}},
            {"the entry's grouping",
             Clase::Codigo,
             "41",
             [entrada](R& r) { entrada(r).Agrupacion = 42; },
             {linea + "CUENTAFISICA"}},
            {"the entry's total", Clase::Importe, "7942.20", [entrada](R& r) { entrada(r).Total = 7952.30; },
             montos},
            {"the entry's VAT", Clase::Importe, "1210.25", [entrada](R& r) { entrada(r).TotalIva = 1220.35; },
             montos},
            {"the entry's VAT surcharge",
             Clase::Importe,
             "1310.35",
             [entrada](R& r) { entrada(r).TotalAcrecentamiento = 1320.45; },
             {}},
            {"the entry's VAT perception", Clase::Importe, "1410.45",
             [entrada](R& r) { entrada(r).PercepcionIva = 1420.55; }, montos},
            {"the entry's gross income perception", Clase::Importe, "1520.65",
             [entrada](R& r) { entrada(r).PercepcionIIBB = 1530.75; }, montos},
            {"the entry's internal taxes",
             Clase::Importe,
             "1620.85",
             [entrada](R& r) { entrada(r).ImpuestosInternos = 1630.95; },
             {}},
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
            {"the entry's date",
             Clase::Fecha,
             "2024-03-12",
             [entrada](R& r) { entrada(r).FechaAsiento = db::DateTime::date(2024, 3, 14); },
             {}},
            {"the entry input's own line",
             Clase::Importe,
             "2300.45",
             [entrada](R& r) { entrada(r).Renglones[0].Importe = 2310.55; },
             {}},
            {"the entry input's own perception",
             Clase::Importe,
             "1530.55",
             [entrada](R& r) { entrada(r).Percepciones[0].Importe = 1540.65; },
             {}},
            {"the perception row's amount",
             Clase::Importe,
             "1510.55",
             [](R& r) { r.percepciones[0].importe = 1550.75; },
             {}},
            {"the entry line's amount", Clase::Importe, "2200.15",
             [renglon](R& r) { renglon(r).Importe = 2210.25; }, montos},
            {"the entry line's VAT",
             Clase::Importe,
             "1240.55",
             [renglon](R& r) { renglon(r).Iva = 1250.65; },
             {}},
            {"the entry line's internal tax",
             Clase::Importe,
             "1610.75",
             [renglon](R& r) { renglon(r).ImpuestoInterno = 1650.85; },
             {}},
            {"the entry line's ledger account",
             Clase::Codigo,
             "5.01.01.01.01",
             [renglon](R& r) { renglon(r).Imputacion = "5.01.01.01.02"; },
             {linea + "CUENTAFISICA"}},
            {"the entry line's internal-tax account",
             Clase::Codigo,
             "5.01.01.05.01",
             [renglon](R& r) { renglon(r).ImputacionImpuestoInterno = "5.01.01.05.02"; },
             {linea + "CUENTAFISICA"}},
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
class MapeoAsientoDolaresFacturaCompra : public MapeoAsientoFacturaCompra {
  protected:
    void SetUp() override {
        MapeoAsientoFacturaCompra::SetUp();
        if (IsSkipped()) return;
        asientofacturacion::enDolares(*admin, s());
    }
};
ORV_ON_BOTH_ENGINES(MapeoAsientoDolaresFacturaCompra);

// Each line in dollars as the line builder converts it, at the rate of the entry's currency: a
// currency other than the dollar (5) takes the dollar's rate of the entry's header date (the
// voucher's date), never the input's own date; the dollar takes the entry's rate. The invoice's own
// rate and currency stay with the invoice (the entry's input has its own), whatever the branch posts
// in.
TEST_P(MapeoAsientoDolaresFacturaCompra, EachFieldOfTheEntryInDollarsFeedsItsColumns) {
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
             {"FACTURACOMPRACABEZA.FCO_FECHA", "FACTURACOMPRARENGLON.RCO_FECHA", "IECTASCTES.DEU_FECHACBANTE",
              "IECTASCTESIM.DIM_FECHACBANTE", "IETIPOSENTRETEN.PRR_CLAVEMOVIMIENTO",
              "IETIPOSENTRETEN.PRR_FECHACERTIFICADO", "IETIPOSENTRETEN.PRR_FECHAVENCIMIENTO",
              "IECTBASIENTO.ASE_CLAVEMOVIMIENTO", "IECTBASIENTO.ASE_FECHA", linea + "CAMBIOMONEDA",
              linea + "TOTALMONEDA"}},
            {"the rate",
             Clase::Cambio,
             "4.25",
             [](R& r) {
                 r.cotizacion = "3.75";
                 r.plan.Cuotas[0].ImporteMoneda = *db::Currency::parse("2027.21");
             },
             {"FACTURACOMPRACABEZA.FCO_CAMBIO", "IECTASCTES.DEU_CAMBIO", "IECTASCTES.DEU_IMPORTEMONEDA",
              "IECTASCTESIM.DIM_BASEIMPONIBLE", "IECTASCTESIM.DIM_IMPORTE"}},
        },
        [&](const R& r) -> db::Connection& { return grabar(r); });
}

// An invoice dated in a closed VAT month posts its entry on the first day of the next open one, and
// its lines take the dollar's rate of that day, the entry's date, not of the invoice's (a currency
// other than the dollar; 4.45 from 2024-03-10 against the invoice's 4.05 of 2024-03-06).
TEST_P(MapeoAsientoDolaresFacturaCompra, AnEntryMovedIntoTheOpenMonthTakesThatDaysRate) {
    admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = '202403'");
    s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
    // The form dates the entry's input by the invoice.
    R r = registroConAsiento();
    r.asiento.Fecha = r.asiento.FechaAsiento = r.clave.Fecha;
    pi::NumerosFacturaCompra n;
    ASSERT_TRUE(pi::GrabarFacturaCompra(s(), r, n));
    EXPECT_EQ(admin->scalar("SELECT ASE_FECHA FROM IECTBASIENTO").toDate().yyyymmdd(), "20240401");
    db::RecordSet d = admin->query("SELECT ASD_CODIGOMONEDA, ASD_CAMBIOMONEDA FROM IECTBASIENTODET");
    ASSERT_FALSE(d.eof());
    for (; !d.eof(); d.moveNext()) {
        EXPECT_EQ(d["ASD_CODIGOMONEDA"].toInt32Or(0), 2);
        EXPECT_EQ(d["ASD_CAMBIOMONEDA"].toCurrencyOr(db::Currency{}).toString(),
                  db::Currency::fromDouble(4.45).toString());
    }
}

// The company keeps a summary entry per day and sub-journal (the model "ADIAR"): two supplier's
// invoices of one day post to it, and the first's deletion takes its entry out again, so that the
// summary's balance on every account is the second's entry alone; the deleted entry is marked.
TEST_P(MapeoAsientoFacturaCompra, TheDeletionTakesItsEntryOutOfTheDaysSummary) {
    admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_REGENERADIARIO = 1");
    s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
    admin->execute("INSERT INTO IECTBTIPOSUBDIARIOS VALUES (4, 'Compras')");
    admin->execute(
        "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_SUBDIARIO, CTD_RESUMECUENTAS) "
        "VALUES (1, 'ADIAR', 0, 2)");
    admin->execute(
        "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
        "CTM_CLAVELOGICA, CTM_TIPOENTRADA) VALUES (1, 'ADIAR', 'D', 1, 'DEBE', 0), "
        "(1, 'ADIAR', 'H', 1, 'HABER', 0)");
    prueba::fila(*admin, "IEEMPRESA",
                 {{"EMP_NOMBRE", Value("Acopio del Sur")}, {"EMP_CODSUCURSAL", Value(i16(1))}});
    s().GLO_RsEmpresa = admin->query("SELECT * FROM IEEMPRESA");
    // Each account's balance (debit less credit) in an entry, the accounts that balance left out.
    const auto saldos = [&](const Value& sucursal, const Value& numero) {
        std::map<std::string, std::int64_t> t;
        db::RecordSet d = admin->query(
            "SELECT ASD_CUENTAFISICA, ASD_COLUMNA, ASD_TOTAL FROM IECTBASIENTODET WHERE ASD_SUCURSAL = ? AND "
            "ASD_NUMEROASIENTOINT = ?",
            {sucursal, numero});
        for (; !d.eof(); d.moveNext()) {
            const std::int64_t centavos = d["ASD_TOTAL"].toCurrencyOr(db::Currency{}).units;
            t[d["ASD_CUENTAFISICA"].toText()] += d["ASD_COLUMNA"].toText() == "D" ? centavos : -centavos;
        }
        std::erase_if(t, [](const auto& e) { return e.second == 0; });
        return t;
    };
    pi::NumerosFacturaCompra a, b;
    ASSERT_TRUE(pi::GrabarFacturaCompra(s(), registroConAsiento(), a));
    R otra = registroConAsiento();
    otra.clave.Numero = 78;
    otra.renglones[0].asiento.Importe = 3200.15;
    otra.asiento.Total = 8942.20;
    ASSERT_TRUE(pi::GrabarFacturaCompra(s(), otra, b));
    R baja = registroConAsiento();
    baja.modo = "B";
    baja.asientoSucursal = a.asientoSucursal;
    baja.asientoNumero = a.asientoNumero;
    s().GLO_FechaResto = db::DateTime::date(2024, 3, 20);
    pi::NumerosFacturaCompra n;
    ASSERT_TRUE(pi::GrabarFacturaCompra(s(), baja, n));
    EXPECT_EQ(admin
                  ->scalar("SELECT ASE_FECHABAJA FROM IECTBASIENTO WHERE ASE_SUCURSAL = ? AND "
                           "ASE_NUMEROASIENTOINT = ?",
                           {Value(a.asientoSucursal), Value(a.asientoNumero)})
                  .toDate()
                  .yyyymmdd(),
              "20240320");
    db::RecordSet r = admin->query(
        "SELECT ASE_SUCURSAL, ASE_NUMEROASIENTOINT FROM IECTBASIENTO WHERE ASE_DOCCONTABLE = 'ADIAR'");
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(saldos(r[0], r[1]), saldos(Value(b.asientoSucursal), Value(b.asientoNumero)));
    EXPECT_EQ(saldos(r[0], r[1]).size(), 6u);
}

}  // namespace

namespace {

// The invoice's company with the order lines its line may consume (LineasPedidoGemelas.h).
class MapeoFacturaCompraPedidos : public MapeoFacturaCompra {
  protected:
    void SetUp() override {
        MapeoFacturaCompra::SetUp();
        if (IsSkipped()) return;
        lineaspedido::Guardadas(*admin, 1, 100);
    }
};

class MapeoFacturaCompraPedidosBaja
    : public mapeobaja::BajaComprobante<MapeoFacturaCompraPedidos, R, pi::NumerosFacturaCompra,
                                        pi::GrabarFacturaCompra> {
  protected:
    std::int32_t numeroGuardado(const pi::NumerosFacturaCompra&) const override {
        return registro().clave.Numero;
    }
};
ORV_ON_BOTH_ENGINES(MapeoFacturaCompraPedidosBaja);

// The supplier's invoice line on an order line older than the application rows: the add counted its
// quantity as invoiced (a negative quantity, a credit, as credited), and the deletion takes it back
// from the order line its order fields name.
TEST_P(MapeoFacturaCompraPedidosBaja, EachOrderFieldOfADeletedLineFeedsItsOrderLine) {
    const auto linea = [](R& r) -> vouchers::RenglonFacturacionAGrabar& { return r.renglones[0].renglon; };
    for (auto [columna, cantidad] :
         {std::pair{"RPE_CANTIDADFACTURADA", 1200.25}, std::pair{"RPE_CANTIDADNC", -1200.25}}) {
        SCOPED_TRACE(columna);
        R alta = registro();
        lineaspedido::EnPedido(alta.renglones[0].renglon, 0);
        alta.renglones[0].renglon.cantidad = cantidad;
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
