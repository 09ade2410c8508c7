// The demo's payment orders.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

// What a payment order needs in every mode: the voucher type "OP" with its codes for suppliers ("PR"),
// grain creditors ("AC"), carriers ("TR"), service providers ("PT") and sundry payments ("VA"), and an
// egress concept ("CE.HON", fees paid), all on the accounting document "ORDPA"; the "OP" book of each
// branch; and a stored payment order (carátula 1-50, number 1) of the supervisor's operator to the
// carrier 1-1004 for its received freight invoice 3-15872, with its current-account movement, so that
// the analytic query of the account and its journal entry open it. After poblarRecibos (the operator's
// desks and the concepts' entity type) and poblarComprobantesTerceros (the carrier and its invoice).
void poblarOrdenesPago(db::Connection& c) {
    insertar(c,
             "INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION, TCB_TIPOENTIDAD) VALUES ('OP', 'Órdenes de "
             "Pago', 1)",
             {});
    for (std::int16_t uen : {kUenCentral, kUenSucursal})
        insertar(c,
                 "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, "
                 "CTD_SUBDIARIO, CTD_RESUMECUENTAS, CTD_AUTOMATICO, CTD_TIPOENTIDAD, CTD_CLASEMOV, "
                 "CTD_ORIGENSUCURSAL) VALUES (?, 'ORDPA', 'Órdenes de Pago', 1, 0, 1, 9, 0, 0)",
                 {db::Value(uen)});
    for (const auto& [columna, clave] : {std::pair{"D", "DEBE"}, std::pair{"H", "HABER"}})
        lineaModelo(c, "ORDPA", columna, 1, clave, 0, nullptr);
    const char* const codigos[][2] = {{"PR", "Orden de Pago Proveedores"},
                                      {"AC", "Orden de Pago Acreedores Cereal"},
                                      {"TR", "Orden de Pago Transportistas"},
                                      {"PT", "Orden de Pago Prestadores"},
                                      {"VA", "Orden de Pago Varios"}};
    for (const auto& [codigo, nombre] : codigos)
        codigoComprobante(c, CodigoDemo{"OP", codigo, "X", nombre, 18, "D", "ORDPA"});
    codigoComprobante(c, CodigoDemo{"CE", "HON", "X", "Honorarios Pagados", 18, "D", "ORDPA"});
    // What a payment order pays with: cash, own and third parties' cheques (the own chequebook of bank 11),
    // deposits, ledger accounts and interdeposits, so that each value dialog opens from its values grid.
    for (const auto& [codigo, nombre] : codigos)
        for (std::int16_t clase : {1, 2, 3, 8, 9})
            insertar(
                c,
                "INSERT INTO IETCOMPROBTCODIGOVAL (CCV_TIPO, CCV_CODIGO, CCV_TABLAVALORES, CCV_CLASEVALOR) "
                "VALUES ('OP', ?, 1, ?)",
                {db::Value(codigo), db::Value(clase)});
    insertar(c,
             "UPDATE IETCOMPROBTCODIGO SET TCC_TIPOENTIDAD = 8 WHERE TCC_TIPO = 'OP' AND TCC_CODIGO = 'VA'",
             {});
    insertar(c,
             "UPDATE IETCOMPROBTCODIGO SET TCC_TIPOENTIDAD = 7 WHERE TCC_TIPO = 'CE' AND TCC_CODIGO = 'HON'",
             {});
    for (std::int16_t uen : {kUenCentral, kUenSucursal}) {
        const db::Value u(uen);
        insertar(
            c,
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
            "TCO_NUMEROFINAL, TCO_ULTIMAGENERACION, TCO_PRENUMERADO, TCO_TIPOTALONARIO, TCO_DOCCONTABLE, "
            "TCO_CODIGOFECHA, TCO_DESCRIPCION) VALUES ('OP', ?, 'X', 1, 99999999, '2000-01-01', 0, 0, 0, "
            "0, 'Órdenes de Pago')",
            {u});
        for (const auto& [codigo, nombre] : codigos)
            insertar(c,
                     "INSERT INTO IETCOMPROBTCODIGOSUC (CCO_TIPO, CCO_CODIGO, CCO_SUCURSAL, CCO_DOCCONTABLE) "
                     "VALUES ('OP', ?, ?, 'ORDPA')",
                     {db::Value(codigo), u});
        insertar(
            c,
            "INSERT INTO IETCOMPROBTCODIGOSUC (CCO_TIPO, CCO_CODIGO, CCO_SUCURSAL, CCO_DOCCONTABLE) VALUES "
            "('CE', 'HON', ?, 'ORDPA')",
            {u});
        insertar(
            c,
            "INSERT INTO IEOPERCODCOMP (OCP_SUCURSAL, OCP_GRUPO, OCP_OPERADOR, OCP_TIPOCOMPROBANTE, "
            "OCP_CODIGOCOMPROBANTE, OCP_CAJA, OCP_DOCCONTABLE) VALUES (?, 1, 1, 'CE', 'HON', 1, 'ORDPA')",
            {u});
    }
    const db::DateTime hoy = db::DateTime::now().dateOnly();
    const db::Value ayer(db::DateTime::fromSerial(hoy.toSerial() - 1).dateOnly());
    const db::Value central(kUenCentral), total(*db::Currency::parse("181500.00"));
    insertar(c,
             "INSERT INTO IECARATULAS (CAR_SUCURSAL, CAR_CARATULA, CAR_CLASEMOV, CAR_TIPCONCTACTE, "
             "CAR_CODCONCTACTE, CAR_CODDOCCONTABLE, CAR_NROEXTERNO, CAR_CAJA, CAR_GRUPOOPERADOR, "
             "CAR_CODIGOOPERADOR, CAR_MONEDA, CAR_CAMBIO, CAR_FECHAMOVIMIENTO, CAR_FECHAINGRESO, "
             "CAR_TIPOENTIDAD, CAR_CODIGOENTIDAD, CAR_NOMBREENTIDAD, CAR_DOMICILIO, CAR_CODPOSTAL, CAR_CUIT, "
             "CAR_CODIGOIVA, CAR_AGRUPACIONCTACTE, CAR_REFERENCIA, CAR_DETALLE, CAR_CODIGOCTACTE, "
             "CAR_IMPUTCTACTE, CAR_PAGOASALDOCTACTE, CAR_NETOLOCAL, CAR_FECHABAJA, CAR_EQUIPOINGRESO) VALUES "
             "(?, 50, 18, 'OP', 'PR', 'ORDPA', '1', 1, 1, 1, 1, 1, ?, ?, 1, '000010000001004', "
             "'Transportes del Litoral S.A.', 'Av. Pellegrini 840', 2600, '30711223343', 0, 1, "
             "'Pago FC A 3-15872', 'Fletes de cosecha', 100, 1, 0, ?, '1900-01-01', 'DEMO')",
             {central, ayer, ayer, total});
    insertar(c,
             "INSERT INTO IECTASCTES (DEU_TIPOENTIDAD, DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_TIPOCONCTACTE, "
             "DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, DEU_FECHACBANTE, "
             "DEU_CUOTA, DEU_FECHADEUDA, DEU_AFECTACION, DEU_MONEDA, DEU_CAMBIO, DEU_IMPORTEMONEDA, "
             "DEU_IMPORTELOCAL, DEU_AGRUPACION, DEU_DETALLE, DEU_CODIGOCTACTE, DEU_SUCURSAL, DEU_CARATULA, "
             "TRA_OPERACION, TRA_SUCURSAL) VALUES (1, ?, 1004, 'OP', 'PR', 'X', 1, 1, ?, 1, ?, 'D', 1, 1, ?, "
             "?, 1, 'Pago FC A 3-15872', 100, ?, 50, 'A', ?)",
             {central, ayer, ayer, total, total, central, central});
}

}  // namespace demo
