// What a new payment order's current-account selections find on the demo.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

#include <cstdio>

namespace demo {

namespace {

// Both codes are accounts of the head office. Only 1000 is created below; 1004 must already exist.
// The requests also spell the carrier as the literal '000010000001004', so changing this constant
// alone would leave them pointing at the old account.
constexpr std::int32_t kTransportista = 1004, kCuentaVales = 1000;
// The payment-order requests' carátulas at the head office, and their own numbers.
constexpr std::int32_t kPopFlete = 90, kPopSaldo = 91;

// An open instalment 1 of a received invoice CT FACPR A (credit side) of the head office's account.
void deuda(db::Connection& c, std::int32_t cuenta, std::int16_t puntoVenta, std::int32_t numero,
           const db::DateTime& fecha, std::int16_t moneda, const char* cambio, const char* importe,
           const char* local, const char* detalle) {
    // The one date is bound twice, as the invoice's date and as its due date. The function does
    // not check that the foreign amount times the rate gives the local amount, so callers pass
    // three figures that agree, as texts Currency::parse can read. Current-account code 3 is fixed
    // here and repeated in the vale and request rows, which must keep matching it.
    insertar(
        c,
        "INSERT INTO IECTASCTES (DEU_TIPOENTIDAD, DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_CODIGOCTACTE, "
        "DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, "
        "DEU_FECHACBANTE, DEU_CUOTA, DEU_FECHADEUDA, DEU_AFECTACION, DEU_CLASEMOV, DEU_MONEDA, DEU_CAMBIO, "
        "DEU_IMPORTEMONEDA, DEU_IMPORTELOCAL, DEU_IMPORTEPAGADO, DEU_CANCELADA, DEU_AGRUPACION, "
        "DEU_DETALLE, DEU_SUCURSAL, DEU_CARATULA, TRA_OPERACION, TRA_SUCURSAL) VALUES (1, ?, ?, 3, 'CT', "
        "'FACPR', 'A', ?, ?, ?, 1, ?, 'H', 1, ?, ?, ?, ?, 0, 0, 1, ?, ?, 0, 'A', ?)",
        {db::Value(kUenCentral), db::Value(cuenta), db::Value(puntoVenta), db::Value(numero),
         db::Value(fecha), db::Value(fecha), db::Value(moneda), db::Value(*db::Currency::parse(cambio)),
         db::Value(*db::Currency::parse(importe)), db::Value(*db::Currency::parse(local)), db::Value(detalle),
         db::Value(kUenCentral), db::Value(kUenCentral)});
}

// Dates are relative to the day the demo is filled, so the invoices keep the same age whenever it
// runs. Zero gives today and a larger number an earlier day.
db::DateTime haceDias(int dias) {
    const db::DateTime hoy = db::DateTime::now().dateOnly();
    // The serial counts days, so the subtraction crosses month ends by itself: 20 days before 12
    // March 2024 is 21 February.
    return db::DateTime::fromSerial(hoy.toSerial() - dias).dateOnly();
}

}  // namespace

// Behaviour options 20 (vale accounts) and 40 (payment-order requests) on; the carrier 1-1004's open
// freight invoices, one in pesos and one in dollars, to choose by hand; the freight company 1-1000 (a code
// below the numerator), paid with vales (mark 6), with two invoices and two entry vales on them; and two live
// requests (state 3) to pay the carrier's other two invoices, the second also 5,000 pesos a saldo. After
// poblarLineasOrdenPago, before poblarAsientosComprobantes (the invoices' entries).
void poblarSeleccionesOrdenPago(db::Connection& c) {
    // Two branches by two options give four rows. They are plain inserts with no test for existing
    // rows, so this expects neither option to be recorded yet.
    for (std::int16_t uen : {kUenCentral, kUenSucursal})
        for (std::int16_t opcion : {20, 40})
            insertar(
                c, "INSERT INTO PARAMETROSCOMPORTAMIENTO (PAR_UEN, PAR_CODIGO, PAR_VALOR) VALUES (?, ?, '1')",
                {db::Value(uen), db::Value(opcion)});
    deuda(c, kTransportista, 3, 15901, haceDias(20), 1, "1", "42350", "42350", "Fletes de soja");
    // The dollar invoice: 1,200 at a rate of 1,040 is 1,248,000 pesos. The peso ones use currency
    // 1 and rate 1, so both amounts are equal.
    deuda(c, kTransportista, 3, 15902, haceDias(15), 2, "1040", "1200", "1248000", "Fletes de exportación");
    // This invoice and the next are the ones the requests pay. The requests' detail lines are
    // selected from these rows by number, so they have to be stored before the request loop runs.
    deuda(c, kTransportista, 3, 15903, haceDias(12), 1, "1", "18000", "18000", "Fletes de maíz");
    deuda(c, kTransportista, 3, 15904, haceDias(10), 1, "1", "9500", "9500", "Fletes de trigo");

    insertar(c, "INSERT INTO MAESTROCUENTASMARCAS (MCM_MARCA, MCM_DESCRIPCION) VALUES (6, 'Cuenta de vales')",
             {});
    // The code is given by hand rather than taken from a numerator. The account gets perception
    // code 26 and gross-income withholding code 23; its other perception and withholding codes are
    // zero.
    insertar(
        c,
        "INSERT INTO MAESTROCUENTAS (MAE_CODIGOUEN, MAE_CODIGO, MAE_RAZONSOCIAL, MAE_DNICUIT, "
        "MAE_CODIGOIDENTIFICACION, MAE_SITUACIONIVA, MAE_DOMICILIOURBANORURAL, MAE_CALLE, MAE_NUMERO, "
        "MAE_CODIGOPOSTAL, MAE_PROVINCIA, MAE_TELEFONO, MAE_CODIGOPERCIIBB3895, MAE_CODIGORETIIBB4396, "
        "MAE_CODIGORETIVA, MAE_CODIGORETIIBBPARCIAL, MAE_CODIGORETIVA3125, MAE_CODIGOPERCIVA3337, "
        "MAE_CODIGOPERCIIBBCABA, MAE_CODIGORETIIBBCABA, TRA_OPERACION, TRA_SUCURSAL) VALUES (?, ?, "
        "'Fletes del Oeste S.R.L.', '30715566776', 80, 0, 1, 'Bv. Oroño', 1450, 2600, 21, '0341-4215000', "
        "26, 23, 0, 0, 0, 0, 0, 0, 'A', ?)",
        {db::Value(kUenCentral), db::Value(kCuentaVales), db::Value(kUenCentral)});
    // Grouping 1 is the one deuda() writes on the account's invoices.
    insertar(
        c,
        "INSERT INTO AGRUPACIONESCUENTA (ACU_CODIGOUEN, ACU_CODIGOMAE, ACU_CODIGOAGP, ACU_DESHABILITADO, "
        "TRA_OPERACION, TRA_SUCURSAL) VALUES (?, ?, 1, 0, 'A', ?)",
        {db::Value(kUenCentral), db::Value(kCuentaVales), db::Value(kUenCentral)});
    insertar(c,
             "INSERT INTO MAESTROCUENTASMARCASON (MCM_CODIGOUEN, MCM_CODIGOMAE, MCM_MARCA) VALUES (?, ?, 6)",
             {db::Value(kUenCentral), db::Value(kCuentaVales)});
    // Held in variables because the vale rows below repeat each invoice's date as part of what
    // identifies it; the two must be equal.
    const db::DateTime facturaA = haceDias(25), facturaB = haceDias(18);
    // The vales take 25,000 + 20,000 of these 60,000 pesos, leaving 15,000, and 10,000 of the next
    // invoice's 35,000, leaving 25,000. The invoices' own paid amount stays at zero: the vales'
    // share is recorded only in IECTASCTESFL.
    deuda(c, kCuentaVales, 5, 2201, facturaA, 1, "1", "60000", "60000", "Fletes de cosecha fina");
    deuda(c, kCuentaVales, 5, 2202, facturaB, 1, "1", "35000", "35000", "Fletes de cosecha gruesa");
    // Vale 7001 pays 25,000 of the first invoice and 10,000 of the second; vale 7002 20,000 of the first.
    struct Item {
        std::int32_t vale, numero;
        // The invoice's date, not the vale's, which is worked out from the vale's number.
        db::DateTime fecha;
        const char* importe;
    };
    // The header carries no amount; a vale is worth the sum of its items, 35,000 for 7001 and
    // 20,000 for 7002. The rule for its date, 22 or 16 days ago, is repeated in the item insert
    // and must change in both places.
    for (std::int32_t vale : {7001, 7002})
        insertar(c,
                 "INSERT INTO VALEFLETE (VAF_ENTRADASALIDA, VAF_CODIGOUENVALE, VAF_NUMEROVALE, VAF_FECHA, "
                 "VAF_FACTURACTAUEN, VAF_FACTURACTACODIGO) VALUES ('E', ?, ?, ?, ?, ?)",
                 {db::Value(kUenCentral), db::Value(vale), db::Value(haceDias(vale == 7001 ? 22 : 16)),
                  db::Value(kUenCentral), db::Value(kCuentaVales)});
    // One row for each pair of vale and invoice, so vale 7001 has two. The freight company is both
    // the invoices' account and the carrier here, while the client is account 1001.
    for (const Item& i : {Item{7001, 2201, facturaA, "25000"}, Item{7001, 2202, facturaB, "10000"},
                          Item{7002, 2201, facturaA, "20000"}})
        insertar(
            c,
            "INSERT INTO IECTASCTESFL (DFL_TIPOENTIDAD, DFL_CODIGOUEN, DFL_CODIGOMAE, DFL_CODIGOCTACTE, "
            "DFL_TIPOCONCTACTE, DFL_CONCEPTOCTACTE, DFL_LETRACBANTE, DFL_PUNTOVENTACBANTE, "
            "DFL_NUMEROCBANTE, DFL_FECHACBANTE, DFL_CUOTA, DFL_FECHADEUDA, DFL_AFECTACION, DFL_IMPORTE, "
            "DFL_ENTRADASALIDA, DFL_CODIGOUENVALE, DFL_NUMEROVALE, DFL_FECHAVALE, DFL_UENTRANSPORTISTA, "
            "DFL_CODIGOTRANSPORTISTA, DFL_CODIGOUENCTACLIENTE, DFL_CODIGOCUENTACLIENTE) VALUES (1, ?, ?, 3, "
            "'CT', 'FACPR', 'A', 5, ?, ?, 1, ?, 'H', ?, 'E', ?, ?, ?, ?, ?, ?, 1001)",
            {db::Value(kUenCentral), db::Value(kCuentaVales), db::Value(i.numero), db::Value(i.fecha),
             db::Value(i.fecha), db::Value(*db::Currency::parse(i.importe)), db::Value(kUenCentral),
             db::Value(i.vale), db::Value(haceDias(i.vale == 7001 ? 22 : 16)), db::Value(kUenCentral),
             db::Value(kCuentaVales), db::Value(kUenCentral)});

    // The voucher type and, next, its code: the requests' carátulas name both, 'PO' and 'POP'.
    insertar(c,
             "INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION, TCB_TIPOENTIDAD) VALUES ('PO', 'Pedidos de "
             "Ordenes de Pago', 1)",
             {});
    insertar(c,
             "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_AFECTACION) VALUES "
             "('PO', 'POP', 'Pedido de Orden de Pago', 'D')",
             {});
    struct Pop {
        std::int32_t caratula;
        const char* numero;
        // Must be an invoice of the carrier at point of sale 3, since the movement key below fixes
        // that number.
        std::int32_t factura;
        const char* importe;
        // Paid on top of the invoice and tied to none; "0" when there is nothing extra.
        const char* aSaldo;
        const char* detalle;
    };
    for (const Pop& p :
         {Pop{kPopFlete, "101", 15903, "18000", "0", "Pagar con cheque diferido"},
          Pop{kPopSaldo, "102", 15904, "9500", "5000", "Anticipo acordado por el viaje a Rosario"}}) {
        const db::DateTime ingreso = haceDias(2);
        // The carátula's net is the sum of both, the detail line only the invoice's part: request
        // 102 totals 9,500 + 5,000 = 14,500, with 9,500 applied to invoice 15904.
        const db::Currency importe = *db::Currency::parse(p.importe), saldo = *db::Currency::parse(p.aSaldo);
        insertar(
            c,
            "INSERT INTO IECARATULAS (CAR_SUCURSAL, CAR_CARATULA, CAR_CLASEMOV, CAR_TIPCONCTACTE, "
            "CAR_CODCONCTACTE, CAR_NROEXTERNO, CAR_MONEDA, CAR_CAMBIO, CAR_FECHAMOVIMIENTO, "
            "CAR_FECHAINGRESO, CAR_TIPOENTIDAD, CAR_CODIGOENTIDAD, CAR_NOMBREENTIDAD, CAR_REFERENCIA, "
            "CAR_DETALLE, CAR_IMPUTCTACTE, CAR_PAGOASALDOCTACTE, CAR_NETOLOCAL, CAR_FECHABAJA) VALUES (?, "
            "?, 19, 'PO', 'POP', ?, 1, 1, ?, ?, 1, '000010000001004', 'Transportes del Litoral S.A.', "
            "'Pedido de pago de fletes', ?, 3, ?, ?, '1900-01-01')",
            {db::Value(kUenCentral), db::Value(p.caratula), db::Value(p.numero), db::Value(ingreso),
             db::Value(ingreso), db::Value(p.detalle), db::Value(saldo), db::Value(importe + saldo)});
        // The key takes 16 characters, one letter plus 5 and 10 digits, and the terminator makes
        // 17.
        char clave[20];
        // Letter, point of sale and number, padded with zeros to a fixed width: invoice 15903
        // gives "A000030000015903".
        std::snprintf(clave, sizeof clave, "A%05d%010d", 3, p.factura);
        // Date and description are copied from the stored invoice. Without a match the SELECT
        // yields nothing and the request is left with no detail line. It filters by account and
        // number only, so a second instalment or another voucher with that number would add a
        // further line, also numbered 1.
        insertar(
            c,
            "INSERT INTO IECARATULASIMPDET (IMD_SUCURSAL, IMD_CARATULA, IMD_NROIMPUTACION, IMD_GRUPOLINEA, "
            "IMD_TIPOENTIDAD, IMD_CODIGOENTIDAD, IMD_CODIGOCTACTE, IMD_TIPOCONCTACTE, IMD_CONCEPTOCTACTE, "
            "IMD_CLAVEMOVIMIENTO, IMD_AFECTACION, IMD_FECHAMOVIMIENTO, IMD_DIVISMOVIMIENTO, "
            "IMD_AGRUPACION, IMD_MONEDA, IMD_CAMBIO, IMD_NETOMONEDA, IMD_NETOLOCAL, IMD_REFERENCIA) SELECT "
            "?, ?, 1, 1, 1, '000010000001004', 3, 'CT', 'FACPR', ?, 'H', DEU_FECHACBANTE, '00001', 1, 1, 1, "
            "?, ?, DEU_DETALLE FROM IECTASCTES WHERE DEU_CODIGOUEN = ? AND DEU_CODIGOMAE = ? AND "
            "DEU_NUMEROCBANTE = ?",
            {db::Value(kUenCentral), db::Value(p.caratula), db::Value(std::string(clave)), db::Value(importe),
             db::Value(importe), db::Value(kUenCentral), db::Value(kTransportista), db::Value(p.factura)});
    }
}

}  // namespace demo
