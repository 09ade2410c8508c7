// The stored lines of the demo's payment order 50.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

#include <cstdio>
#include <string>

namespace demo {

namespace {

// The discounts a supplier grants for early payment, on the ledger.
constexpr const char* kDescuentosObtenidos = "00004000010000100009000010000000000";

}  // namespace

// The lines of the payment order 50 (carátula 1-50) to the carrier 1-1004: the payment of its freight
// invoice CT FACPR A 3-15872 (181,500 pesos, its only instalment), the purchase debit note 501 of 500
// pesos charged to the carrier's account for a short delivery, the sundry repair bill of 500 pesos it
// pays besides (a sundry voucher kept by its own line: its type, code and reference), the 1,500 pesos
// the carrier grants for paying at once, credited on the ledger, and the 180,000 pesos paid in cash.
// So the analytic query's drill-down and the journal entry's voucher show the four imputation tabs and
// the values with rows, balanced. After poblarOrdenesPago; the sundry bill itself is recorded by
// poblarReparacionOrdenPago.
void poblarLineasOrdenPago(db::Connection& c) {
    const db::Value uen(kUenCentral);
    cuentaContableSiFalta(c, kDescuentosObtenidos, "Descuentos Obtenidos");
    insertar(c,
             "INSERT INTO IECARATULASIMPDET (IMD_SUCURSAL, IMD_CARATULA, IMD_NROIMPUTACION, IMD_GRUPOLINEA, "
             "IMD_TIPOENTIDAD, IMD_CODIGOENTIDAD, IMD_CODIGOCTACTE, IMD_TIPOCONCTACTE, IMD_CONCEPTOCTACTE, "
             "IMD_CLAVEMOVIMIENTO, IMD_AFECTACION, IMD_FECHAMOVIMIENTO, IMD_DIVISMOVIMIENTO, IMD_AGRUPACION, "
             "IMD_AUXILIAR, IMD_MONEDA, IMD_CAMBIO, IMD_DEUDAMONEDA, IMD_DEUDALOCAL, IMD_BRUTOMONEDA, "
             "IMD_BRUTOLOCAL, IMD_MONTODRRMONEDA, IMD_MONTODRR, IMD_NETOMONEDA, IMD_NETOLOCAL, "
             "IMD_REFERENCIA, TRA_OPERACION, TRA_SUCURSAL) SELECT TCE_SUCURSAL, 50, 1, 1, 1, "
             "TCE_CODIGOENTIDAD, 3, TCE_TIPOCONCTACTE, TCE_CONCEPTOCTACTE, 'A000030000015872', 'H', "
             "TCE_FECHAEMISION, '00001', 1, 0, 1, 1, 181500, 181500, 181500, 181500, 1, 181500, 181500, "
             "181500, TCE_REFERENCIA, 'A', TCE_SUCURSAL FROM IETERCEROSCOM WHERE TCE_SUCURSAL = ? AND "
             "TCE_IDCOMPROBANTE = 1",
             {uen});
    insertar(c,
             "INSERT INTO IECARATULASIMPDET (IMD_SUCURSAL, IMD_CARATULA, IMD_NROIMPUTACION, IMD_GRUPOLINEA, "
             "IMD_CONCEPTOCTACTE, IMD_CLAVEMOVIMIENTO, IMD_AFECTACION, IMD_MONEDA, IMD_CAMBIO, "
             "IMD_NETOMONEDA, IMD_NETOLOCAL, IMD_REFERENCIA, TRA_OPERACION, TRA_SUCURSAL) VALUES (?, 50, 1, "
             "200001, 'CB', ?, 'H', 1, 1, 1500, 1500, 'Descuento por pronto pago', 'A', ?)",
             {uen, db::Value(kDescuentosObtenidos), uen});
    insertar(
        c,
        "INSERT INTO IECARATULASIMPDET (IMD_SUCURSAL, IMD_CARATULA, IMD_NROIMPUTACION, IMD_GRUPOLINEA, "
        "IMD_TIPOENTIDAD, IMD_CODIGOENTIDAD, IMD_TIPOCONCTACTE, IMD_CONCEPTOCTACTE, IMD_CLAVEMOVIMIENTO, "
        "IMD_AFECTACION, IMD_MONEDA, IMD_CAMBIO, IMD_NETOMONEDA, IMD_NETOLOCAL, IMD_REFERENCIA, "
        "TRA_OPERACION, TRA_SUCURSAL) VALUES (?, 50, 1, 100001, 1, '000010000001004', 'CA', 'NDEB', "
        "'A000010000000501', 'D', 1, 1, 500, 500, 'Faltante en la entrega', 'A', ?)",
        {uen, uen});
    insertar(
        c,
        "INSERT INTO IECARATULASIMPDET (IMD_SUCURSAL, IMD_CARATULA, IMD_NROIMPUTACION, IMD_GRUPOLINEA, "
        "IMD_TIPOENTIDAD, IMD_TIPOCONCTACTE, IMD_CONCEPTOCTACTE, IMD_CLAVEMOVIMIENTO, IMD_AFECTACION, "
        "IMD_FECHAMOVIMIENTO, IMD_DIVISMOVIMIENTO, IMD_MONEDA, IMD_CAMBIO, IMD_DEUDAMONEDA, "
        "IMD_DEUDALOCAL, IMD_BRUTOMONEDA, IMD_BRUTOLOCAL, IMD_MONTODRRMONEDA, IMD_MONTODRR, "
        "IMD_NETOMONEDA, IMD_NETOLOCAL, IMD_REFERENCIA, TRA_OPERACION, TRA_SUCURSAL) SELECT CAR_SUCURSAL, "
        "50, 1, 300001, 8, 'CT', 'FACPR', '000010000000901', 'H', CAR_FECHAMOVIMIENTO, '00001', 1, 1, "
        "500, 500, 500, 500, 1, 500, 500, 500, 'Reparación de balanza', 'A', CAR_SUCURSAL FROM "
        "IECARATULAS WHERE CAR_SUCURSAL = ? AND CAR_CARATULA = 50",
        {uen});
    insertar(c,
             "INSERT INTO IECARATULASVAL (VAL_SUCURSAL, VAL_CARATULA, VAL_NROLINEA, VAL_VALORINGEGR, "
             "VAL_CLASEVALOR, VAL_FECHAEMISION, VAL_FECHAVENCIMIENTO, VAL_CLASEDOC, VAL_ORIGENDOC, "
             "VAL_ESTADODOC, VAL_CODIGOMONEDA, VAL_TOTALMONEDA, VAL_CAMBIOMONEDA, VAL_TOTAL, TRA_OPERACION, "
             "TRA_SUCURSAL) SELECT CAR_SUCURSAL, CAR_CARATULA, 1, 2, 1, CAR_FECHAMOVIMIENTO, "
             "CAR_FECHAMOVIMIENTO, 0, 0, 0, 1, 180000, 1, 180000, 'A', CAR_SUCURSAL FROM IECARATULAS WHERE "
             "CAR_SUCURSAL = ? AND CAR_CARATULA = 50",
             {uen});
}

// The sundry repair bill the order 50 pays besides: bill C 4-1187 of "Balanzas del Sur" (500 pesos),
// recorded among the sundry vouchers and paid in full by the order, whose sundry line names it by its
// key (branch and id), so that the order shows and prints the bill's letter, point of sale and number;
// the bill is of the order's day, the date its line keeps. After poblarLineasOrdenPago, before
// poblarAsientosComprobantes (the bill's entry).
void poblarReparacionOrdenPago(db::Connection& c) {
    const db::Value uen(kUenCentral);
    const db::DateTime movimiento =
        c.scalar("SELECT CAR_FECHAMOVIMIENTO FROM IECARATULAS WHERE CAR_SUCURSAL = ? AND CAR_CARATULA = 50",
                 {uen})
            .toDate()
            .dateOnly();
    const std::int32_t id = comprobanteVarios(
        c, {4, 1187, "Balanzas del Sur", "Av. Francia 2230", "30712223334", "Reparación de balanza", 1, "1",
            "500", movimiento, db::DateTime::fromSerial(movimiento.toSerial() + 30).dateOnly()});
    char clave[20];
    std::snprintf(clave, sizeof clave, "%05d%010d", kUenCentral, id);
    insertar(c,
             "UPDATE IECARATULASIMPDET SET IMD_CLAVEMOVIMIENTO = ? WHERE IMD_SUCURSAL = ? AND IMD_CARATULA = "
             "50 AND IMD_GRUPOLINEA = 300001",
             {db::Value(std::string(clave)), uen});
    // Its only instalment, paid in full by the order on its day.
    const std::string cuota =
        " WHERE DEU_TIPOCONCTACTE = 'CT' AND DEU_CONCEPTOCTACTE = 'FACPR' AND DEU_LETRACBANTE = "
        "'C' AND DEU_PUNTOVENTACBANTE = ? AND DEU_NUMEROCBANTE = ? AND DEU_CUOTA = 1";
    insertar(
        c,
        (std::string(
             "INSERT INTO IECTASCTESPG (PAG_TIPOENTIDAD, PAG_CODIGOUEN, PAG_CODIGOMAE, PAG_CODIGOCTACTE, "
             "PAG_TIPOCONCTACTE, PAG_CONCEPTOCTACTE, PAG_LETRACBANTE, PAG_PUNTOVENTACBANTE, "
             "PAG_NUMEROCBANTE, PAG_FECHACBANTE, PAG_CUOTA, PAG_NROPAGO, PAG_FECHAPAGO, PAG_MONEDA, "
             "PAG_CAMBIO, PAG_IMPORTEMONEDA, PAG_IMPORTELOCAL, PAG_SUCURSAL, PAG_CARATULA, "
             "PAG_NROIMPUTACION, TRA_OPERACION, TRA_SUCURSAL) SELECT DEU_TIPOENTIDAD, DEU_CODIGOUEN, "
             "DEU_CODIGOMAE, DEU_CODIGOCTACTE, DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, "
             "DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, DEU_FECHACBANTE, 1, 1, ?, DEU_MONEDA, DEU_CAMBIO, "
             "DEU_IMPORTEMONEDA, DEU_IMPORTELOCAL, ?, 50, 1, 'A', ? FROM IECTASCTES") +
         cuota)
            .c_str(),
        {db::Value(movimiento), uen, uen, uen, db::Value(id)});
    insertar(
        c, ("UPDATE IECTASCTES SET DEU_IMPORTEPAGADO = DEU_IMPORTEMONEDA, DEU_CANCELADA = 1" + cuota).c_str(),
        {uen, db::Value(id)});
}

}  // namespace demo
