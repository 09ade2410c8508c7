// The demo's cheque rejections: the voucher type "RZ", the account notes "MC" a rejection posts, the
// branch's note numerator, a deposited and a delivered third party's cheque, and the stored rejection of
// the cheque that came back with its lines and journal entry.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

#include <cstdint>

namespace demo {

namespace {

constexpr const char* kBancoPesos = "00001000010000100002000010000000000";

}  // namespace

// What a rejection needs to be opened, filled and saved by hand: the type "RZ" with its code "RCH" on
// the document "RECHA", the notes "MC.NDRCH" (debit, the account that handed the value in) and "MC.NCRCH"
// (credit, the account it was delivered to) with their grouping, the branch's NUMERADOR_DEBCRE_CUENTAS,
// a third party's cheque deposited in the peso bank account 11 "4417/21" (whose ledger account is the
// bank's) and one delivered to the carrier by the payment order 1-50. The rejected cheque 11-40021955
// (carátula 1-41) becomes a stored rejection of the supervisor's operator: it had come in from the
// customer 1-1002 and been deposited; its value line, the debit note to the customer, the bank line and
// its journal entry, so that the journal entry's "Comprobante" opens it. After poblarChequeRechazado,
// poblarOrdenesPago and poblarCuentas, before poblarAsientosComprobantes.
void poblarRechazos(db::Connection& c) {
    const db::Value uen(kUenCentral);
    const db::DateTime hoy = db::DateTime::now().dateOnly();
    auto dia = [&](int atras) {
        return db::Value(db::DateTime::fromSerial(hoy.toSerial() - atras).dateOnly());
    };
    insertar(c, "INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION) VALUES ('RZ', 'Rechazos de Cheques')",
             {});
    insertar(c,
             "INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION, TCB_TIPOENTIDAD) SELECT 'MC', 'Notas de "
             "Cuentas', 1 WHERE NOT EXISTS (SELECT 1 FROM IETCOMPROB WHERE TCB_TIPO = 'MC')",
             {});
    insertar(
        c,
        "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, CTD_SUBDIARIO, "
        "CTD_RESUMECUENTAS, CTD_AUTOMATICO, CTD_TIPOENTIDAD, CTD_CLASEMOV, CTD_ORIGENSUCURSAL) VALUES (?, "
        "'RECHA', 'Rechazos de Cheques', 1, 0, 1, 1, 17, 0)",
        {uen});
    for (const auto& [columna, clave] : {std::pair{"D", "DEBE"}, std::pair{"H", "HABER"}})
        lineaModelo(c, "RECHA", columna, 1, clave, 0, nullptr);
    for (const CodigoDemo& k :
         {CodigoDemo{"RZ", "RCH", "X", "Rechazo de Cheques/Cupones", 17, "D", "RECHA"},
          CodigoDemo{"MC", "NDRCH", "X", "Nota de Débito por Rechazo", 17, "D", "RECHA"},
          CodigoDemo{"MC", "NCRCH", "X", "Nota de Crédito por Rechazo", 17, "H", "RECHA"}})
        codigoComprobante(c, k);
    insertar(c,
             "INSERT INTO IETCOMPROBTCODIGOSUC (CCO_TIPO, CCO_CODIGO, CCO_SUCURSAL, CCO_DOCCONTABLE) VALUES "
             "('RZ', 'RCH', ?, 'RECHA')",
             {uen});
    insertar(c,
             "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (?, "
             "'NUMERADOR_DEBCRE_CUENTAS', 0)",
             {uen});
    // A cheque deposited in the peso account and one delivered to the carrier.
    insertar(
        c,
        "INSERT INTO IEDOCUMENTOS (DOC_CLASEVALOR, DOC_EMISOR, DOC_NUMERODOC, DOC_ORIGENDOC, DOC_ESTADODOC, "
        "DOC_CLASEDOC, DOC_FECHAEMISION, DOC_FECHAVENC, DOC_CODIGOMONEDA, DOC_TOTALMONEDA, "
        "DOC_CAMBIOMONEDA, DOC_TOTAL, DOC_ING_SUCURSAL, DOC_ING_FECHA, DOC_ING_ENTREGADOPOR, "
        "DOC_DEP_SUCURSAL, DOC_DEP_FECHA, DOC_DEP_BOLETA, DOC_DEP_BANCORECEPTOR, DOC_DEP_CODIGOCTACTE) "
        "VALUES (2, '11', '40022010', 0, 2, 0, ?, ?, 1, 412500, 1, 412500, ?, ?, 'Martínez, Juan Carlos', ?, "
        "?, '7731', 11, '4417/21')",
        {dia(9), dia(9), uen, dia(8), uen, dia(6)});
    insertar(
        c,
        "INSERT INTO IEDOCUMENTOS (DOC_CLASEVALOR, DOC_EMISOR, DOC_NUMERODOC, DOC_ORIGENDOC, DOC_ESTADODOC, "
        "DOC_CLASEDOC, DOC_FECHAEMISION, DOC_FECHAVENC, DOC_CODIGOMONEDA, DOC_TOTALMONEDA, "
        "DOC_CAMBIOMONEDA, DOC_TOTAL, DOC_ING_SUCURSAL, DOC_ING_FECHA, DOC_ING_ENTREGADOPOR, "
        "DOC_SAL_SUCURSAL, DOC_SAL_CARATULA, DOC_SAL_FECHA, DOC_SAL_ENTREGADOA) VALUES (2, '7', '00012777', "
        "0, 5, 0, ?, ?, 1, 96000, 1, 96000, ?, ?, 'Agropecuaria Los Aromos S.R.L.', ?, 50, ?, "
        "'Transportes del Sur')",
        {dia(12), dia(12), uen, dia(11), uen, dia(4)});
    // The stored rejection 1-41 of the cheque 11-40021955 (185,000.00 and 2,350.00 of commission).
    insertar(c,
             "UPDATE IEDOCUMENTOS SET DOC_ING_ENTREGADOPOR = 'Martínez, Juan Carlos', DOC_DEP_SUCURSAL = ?, "
             "DOC_DEP_FECHA = ?, DOC_DEP_BOLETA = '7730', DOC_DEP_BANCORECEPTOR = 11, DOC_DEP_CODIGOCTACTE = "
             "'4417/21' WHERE DOC_CLASEVALOR = 2 AND DOC_EMISOR = '11' AND DOC_NUMERODOC = '40021955'",
             {uen, dia(10)});
    std::int32_t asiento =
        c.scalar("SELECT COALESCE(MAX(ASE_NUMEROASIENTOINT), 0) FROM IECTBASIENTO WHERE ASE_SUCURSAL = ?",
                 {uen})
            .toInt32Or(0) +
        1;
    insertar(
        c,
        "UPDATE IECARATULAS SET CAR_TIPCONCTACTE = 'RZ', CAR_CODCONCTACTE = 'RCH', CAR_CODDOCCONTABLE = "
        "'RECHA', CAR_GRUPOOPERADOR = 1, CAR_CODIGOOPERADOR = 1, CAR_FECHAINGRESO = CAR_FECHAMOVIMIENTO, "
        "CAR_REFERENCIA = 'Sin fondos', CAR_ASIENTOINGRESO = ?, CAR_FECHABAJA = ? WHERE CAR_SUCURSAL = ? AND "
        "CAR_CARATULA = 41",
        {db::Value(asiento), db::Value(db::DateTime::date(1900, 1, 1)), uen});
    insertar(
        c,
        "INSERT INTO IECARATULASVAL (VAL_SUCURSAL, VAL_CARATULA, VAL_NROLINEA, VAL_VALORINGEGR, "
        "VAL_CLASEVALOR, VAL_NUMERODOC, VAL_EMISOR, VAL_CODIGOMONEDA, VAL_TOTALMONEDA, VAL_CAMBIOMONEDA, "
        "VAL_TOTAL, TRA_OPERACION, TRA_SUCURSAL) VALUES (?, 41, 1, 1, 2, '40021955', '11', 1, 185000, 1, "
        "185000, 'A', ?)",
        {uen, uen});
    insertar(
        c,
        "INSERT INTO IECARATULASIMPDET (IMD_SUCURSAL, IMD_CARATULA, IMD_NROIMPUTACION, IMD_GRUPOLINEA, "
        "IMD_TIPOENTIDAD, IMD_CODIGOENTIDAD, IMD_TIPOCONCTACTE, IMD_CONCEPTOCTACTE, IMD_AFECTACION, "
        "IMD_FECHAMOVIMIENTO, IMD_AGRUPACION, IMD_REFERENCIA, IMD_MONEDA, IMD_CAMBIO, IMD_NETOMONEDA, "
        "IMD_NETOLOCAL, TRA_OPERACION, TRA_SUCURSAL) SELECT ?, 41, 1, 100001, 1, '000010000001002', 'MC', "
        "'NDRCH', 'D', CAR_FECHAMOVIMIENTO, 1, 'Rechazo CH 11-40021955', 1, 1, 187350, 187350, 'A', ? FROM "
        "IECARATULAS WHERE CAR_SUCURSAL = ? AND CAR_CARATULA = 41",
        {uen, uen, uen});
    insertar(
        c,
        "INSERT INTO IECARATULASIMPDET (IMD_SUCURSAL, IMD_CARATULA, IMD_NROIMPUTACION, IMD_GRUPOLINEA, "
        "IMD_TIPOENTIDAD, IMD_CONCEPTOCTACTE, IMD_CLAVEMOVIMIENTO, IMD_AFECTACION, IMD_BAN_TIPOCONCTACTE, "
        "IMD_BAN_CONCEPTOCTACTE, IMD_BAN_FECHAMOVIMIENTO, IMD_BAN_FECHAVENCIMIENTO, IMD_MONEDA, IMD_CAMBIO, "
        "IMD_NETOMONEDA, IMD_NETOLOCAL, TRA_OPERACION, TRA_SUCURSAL) SELECT ?, 41, 1, 200001, "
        "PAR_ENT_CONTABILIDAD, 'CB', ?, 'H', 'MB', 'NDBAN', ?, ?, 1, 1, 187350, 187350, 'A', ? FROM "
        "IEPARAMETROS WHERE PAR_REGISTRO = 1",
        {uen, db::Value(kBancoPesos), dia(2), dia(2), uen});
    insertar(
        c,
        "INSERT INTO IECTBASIENTO (ASE_SUCURSAL, ASE_NUMEROASIENTOINT, ASE_FECHA, ASE_NUMEROASIENTOEXT, "
        "ASE_CARATULA, ASE_NROIMPUTACION, ASE_TIPOENTIDAD, ASE_DOCCONTABLE, ASE_REFERENCIA, ASE_IMPORTE, "
        "ASE_TIPOASIENTO, ASE_SUBDIARIO, ASE_FECHACARGA, ASE_FECHABAJA, ASE_CLASEMOV, ASE_TIPOCONCTACTE, "
        "ASE_CONCEPTOCTACTE) SELECT CAR_SUCURSAL, ?, CAR_FECHAMOVIMIENTO, 0, 41, 1, 1, 'RECHA', 'Rechazo CH "
        "11-40021955', 187350, 1, 1, CAR_FECHAMOVIMIENTO, ?, 17, 'RZ', 'RCH' FROM IECARATULAS WHERE "
        "CAR_SUCURSAL = ? AND CAR_CARATULA = 41",
        {db::Value(asiento), db::Value(db::DateTime::date(1900, 1, 1)), uen});
    std::int32_t secuencia = 0;
    for (const auto& [columna, cuenta] : {std::pair{"D", kDeudores}, std::pair{"H", kBancoPesos}})
        insertar(
            c,
            "INSERT INTO IECTBASIENTODET (ASD_SUCURSAL, ASD_NUMEROASIENTOINT, ASD_NROSECUENCIA, ASD_COLUMNA, "
            "ASD_CUENTAFISICA, ASD_CLAVELOGICAMODELO, ASD_REFERENCIA, ASD_CODIGOMONEDA, ASD_TOTALMONEDA, "
            "ASD_CAMBIOMONEDA, ASD_TOTAL, ASD_CARATULA, ASD_NROIMPUTACION, ASD_NROLINEA) VALUES (?, ?, ?, ?, "
            "?, ?, 'Rechazo CH 11-40021955', 1, 187350, 1, 187350, 41, 1, 0)",
            {uen, db::Value(asiento), db::Value(++secuencia), db::Value(columna), db::Value(cuenta),
             db::Value(*columna == 'D' ? "DEBE" : "HABER")});
}

}  // namespace demo
