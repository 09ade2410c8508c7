// The demo's exchange difference waiting for its note.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

// An exchange difference waiting for its note: the seed sale in dollars (1-1002, FC FAC 125, rate 1072)
// was half paid by the dollar receipt 318 at 1100 (treasury document 1-1), which leaves 2,500 x 28 =
// 70,000 pesos to debit the customer. With it the sales and receipts codes the statement's movements name (in
// the sales group), the exchange-difference notes "NDDC" / "NCDC" on the sales notes' books and
// documents, and the currencies' exchange-difference account.
void poblarDiferenciaCambio(db::Connection& c) {
    // The notes' rows post to the currency's exchange-difference account, in pesos and in dollars.
    cuentaContableSiFalta(c, kDiferenciasCambio, "Diferencias de Cambio");
    for (std::int16_t uen : {kUenCentral, kUenSucursal})
        insertar(
            c,
            "INSERT INTO IEMONEDASCTAS (MOC_SUCURSAL, MOC_CODIGO, MOC_CLAVE, MOC_CUENTAFISICA) VALUES (?, 1, "
            "'DIFERENCIA_COTIZACION', ?), (?, 2, 'DIFERENCIA_COTIZACION', ?)",
            {db::Value(uen), db::Value(kDiferenciasCambio), db::Value(uen), db::Value(kDiferenciasCambio)});
    insertar(
        c,
        "INSERT INTO IETCOMPROBTCODIGOGRU (CCG_CLAVE, CCG_CODIGO, CCG_DENOMINACION, CCG_ASOCIACION) VALUES "
        "('COMPRAVENTA', 1, 'Ventas', 1), ('COMPRAVENTA', 2, 'Compras', 2)",
        {});
    // In the sales group (1).
    for (const CodigoDemo& k :
         {CodigoDemo{"FC", "FAC", "A", "Factura de Venta", 0, "D", "", "", "N", 1, 100, 1},
          CodigoDemo{"RC", "REC", "A", "Recibo", 0, "H", "", "", "N", 1, 100, 1},
          CodigoDemo{"ND", "NDDC", "A", "Nota de Débito Dif. Cambio", 3, "D", "AJNDV", "", "N", 1, 100, 1},
          CodigoDemo{"NC", "NCDC", "A", "Nota de Crédito Dif. Cambio", 2, "H", "AJNCV", "", "N", 1, 100, 1}})
        codigoComprobante(c, k);
    insertar(
        c,
        "UPDATE IECTASCTES SET DEU_CAMBIO = 1100, DEU_IMPORTELOCAL = 2750000, DEU_SUCURSAL = ?, DEU_CARATULA "
        "= 1 WHERE DEU_CODIGOMAE = 1002 AND DEU_TIPOCONCTACTE = 'RC' AND DEU_NUMEROCBANTE = 318",
        {db::Value(kUenCentral)});
    insertar(
        c,
        "INSERT INTO IECARATULAS (CAR_SUCURSAL, CAR_CARATULA, CAR_MONEDA, CAR_CAMBIO, CAR_FECHAMOVIMIENTO, "
        "CAR_DETALLE, CAR_TIPCONCTACTE, CAR_CODCONCTACTE, CAR_NROEXTERNO, CAR_TIPOENTIDAD, "
        "CAR_CODIGOENTIDAD, CAR_NOMBREENTIDAD, CAR_CODIGOCTACTE, CAR_FECHABAJA) SELECT ?, 1, 2, 1100, "
        "DEU_FECHACBANTE, 'Cobranza en dólares', 'RC', 'REC', '318', 1, '000010000001002', "
        "'Martínez, Juan Carlos', 100, '1900-01-01' FROM IECTASCTES WHERE DEU_CODIGOMAE = 1002 AND "
        "DEU_TIPOCONCTACTE = 'RC' AND DEU_NUMEROCBANTE = 318",
        {db::Value(kUenCentral)});
    insertar(
        c,
        "INSERT INTO IECTASCTESDC (DDC_TIPOENTIDAD, DDC_CODIGOUEN, DDC_CODIGOMAE, DDC_CODIGOCTACTE, "
        "DDC_TIPOCONCTACTE, DDC_CONCEPTOCTACTE, DDC_LETRACBANTE, DDC_PUNTOVENTACBANTE, DDC_NUMEROCBANTE, "
        "DDC_FECHACBANTE, DDC_CUOTA, DDC_NUMERODC, DDC_SUCURSAL, DDC_CARATULA, DDC_AFECTACION, "
        "DDC_IMPORTEFINAL, DDC_CANCELADA, DDC_CAMBIOACTUALIZADO, TRA_OPERACION, TRA_SUCURSAL) SELECT "
        "DEU_TIPOENTIDAD, DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_CODIGOCTACTE, DEU_TIPOCONCTACTE, "
        "DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, DEU_FECHACBANTE, "
        "DEU_CUOTA, 1, ?, 1, 'D', 70000, 0, 1100, 'A', ? FROM IECTASCTES WHERE DEU_CODIGOMAE = 1002 AND "
        "DEU_TIPOCONCTACTE = 'FC' AND DEU_NUMEROCBANTE = 125 AND DEU_CUOTA = 1",
        {db::Value(kUenCentral), db::Value(kUenCentral)});
}

}  // namespace demo
