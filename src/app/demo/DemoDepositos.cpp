// The demo's bank deposits: the voucher code "MB.BD" of class 15 with its accounting document and the
// value classes it takes, the clearing days of the banks, and one stored deposit of cash into the peso
// account of the Banco de la Nación with its journal entry, so that the journal entry's "Comprobante"
// opens it. New deposits draw their slip from the branch's NUMERADOR_DEBCRE_BANCARIOS and pick the
// portfolio cheques of the supervisor's cash desk 1.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

#include <cstdint>
#include <tuple>

namespace demo {

namespace {

constexpr const char* kCaja = "00001000010000100001000010000000000";
constexpr const char* kBancoPesos = "00001000010000100002000010000000000";
constexpr std::int32_t kCaratulaDeposito = 9150;

}  // namespace

// After poblarComprobantesBancarios, poblarChequesCartera and poblarAsientos, before
// poblarAsientosComprobantes.
void poblarDepositos(db::Connection& c) {
    const db::Value uen(kUenCentral);
    insertar(
        c,
        "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, CTD_SUBDIARIO, "
        "CTD_RESUMECUENTAS, CTD_AUTOMATICO, CTD_TIPOENTIDAD, CTD_CLASEMOV, CTD_ORIGENSUCURSAL) VALUES (?, "
        "'DEPBA', 'Depósitos Bancarios', 1, 0, 1, 0, 15, 0)",
        {uen});
    // The entry's logical keys: the bank account in the debit, the values in the credit and the rate
    // difference on either side.
    lineaModelo(c, "DEPBA", "D", 1, "BANCO_CUENTA", 0, nullptr);
    lineaModelo(c, "DEPBA", "H", 1, "VALORES", 0, nullptr);
    lineaModelo(c, "DEPBA", "H", 2, "DIFERENCIA_COTIZACION", 0, nullptr);
    lineaModelo(c, "DEPBA", "D", 2, "DIFERENCIA_COTIZACION", 0, nullptr);
    insertar(c,
             "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_TIPOENTIDAD, "
             "TCC_CLASEMOV, TCC_DOCCONTABLE, TCC_CANTIDADRENGLONES, TCC_MONEDA) SELECT 'MB', 'BD', 'Depósito "
             "Bancario', PAR_ENT_BANCOS, 15, 'DEPBA', 1, 1 FROM IEPARAMETROS WHERE PAR_REGISTRO = 1",
             {});
    for (std::int16_t clase : {1, 2, 11, 12})
        insertar(c,
                 "INSERT INTO IETCOMPROBTCODIGOVAL (CCV_TIPO, CCV_CODIGO, CCV_TABLAVALORES, CCV_CLASEVALOR) "
                 "VALUES ('MB', 'BD', 1, ?)",
                 {db::Value(clase)});
    insertar(c,
             "INSERT INTO IEBANCOSCLEARING (BCG_CODIGOBANCO, BCG_CODIGOPOSTAL, BCG_CODIGOPOSTALDESTINO, "
             "BCG_CLEARING) VALUES (11, 1000, 1000, 1), (7, 1000, 1000, 2), (14, 1000, 1000, 2)",
             {});
    const std::int32_t asiento =
        c.scalar("SELECT COALESCE(MAX(ASE_NUMEROASIENTOINT), 0) FROM IECTBASIENTO WHERE ASE_SUCURSAL = ?",
                 {uen})
            .toInt32Or(0) +
        1;
    const db::Value car(kCaratulaDeposito);
    const db::DateTime hoy = db::DateTime::now().dateOnly();
    const db::Value fecha(db::DateTime::fromSerial(hoy.toSerial() - 3).dateOnly());
    const db::Value importe(*db::Currency::parse("150000"));
    const db::Value referencia("BD: 100020 CTA: 4417/21");
    insertar(
        c,
        "INSERT INTO IECARATULAS (CAR_SUCURSAL, CAR_CARATULA, CAR_CLASEMOV, CAR_TIPCONCTACTE, "
        "CAR_CODCONCTACTE, CAR_CODDOCCONTABLE, CAR_GRUPOOPERADOR, CAR_CODIGOOPERADOR, CAR_CAJA, "
        "CAR_CODIGOENTIDAD, CAR_CODIGOCTACTE, CAR_NROEXTERNO, CAR_FECHAINGRESO, CAR_FECHAMOVIMIENTO, "
        "CAR_FECHABAJA, CAR_CAMBIO, CAR_REFERENCIA, CAR_DETALLE, CAR_ASIENTOINGRESO, CAR_NETOLOCAL) "
        "VALUES (?, ?, 15, 'MB', 'BD', 'DEPBA', 1, 1, 1, '11', '4417/21', '100020', ?, ?, '1900-01-01', 1, "
        "?, 'Recaudación de mostrador', ?, ?)",
        {uen, car, fecha, fecha, referencia, db::Value(asiento), importe});
    insertar(
        c,
        "INSERT INTO IECARATULASVAL (VAL_SUCURSAL, VAL_CARATULA, VAL_NROLINEA, VAL_VALORINGEGR, "
        "VAL_CLASEVALOR, VAL_CODIGOMONEDA, VAL_TOTALMONEDA, VAL_CAMBIOMONEDA, VAL_TOTAL, VAL_CLEARING, "
        "VAL_FECHAVENCIMIENTO, TRA_OPERACION, TRA_SUCURSAL) VALUES (?, ?, 1, 2, 1, 1, ?, 1, ?, 0, ?, 'A', ?)",
        {uen, car, importe, importe, fecha, uen});
    insertar(
        c,
        "INSERT INTO IECTBASIENTO (ASE_SUCURSAL, ASE_NUMEROASIENTOINT, ASE_FECHA, ASE_NUMEROASIENTOEXT, "
        "ASE_CARATULA, ASE_NROIMPUTACION, ASE_TIPOENTIDAD, ASE_DOCCONTABLE, ASE_REFERENCIA, ASE_IMPORTE, "
        "ASE_TIPOASIENTO, ASE_SUBDIARIO, ASE_FECHACARGA, ASE_FECHABAJA, ASE_CLASEMOV, ASE_TIPOCONCTACTE, "
        "ASE_CONCEPTOCTACTE) VALUES (?, ?, ?, 0, ?, 1, 0, 'DEPBA', ?, ?, 1, 1, ?, '1900-01-01', 15, 'MB', "
        "'BD')",
        {uen, db::Value(asiento), fecha, car, referencia, importe, fecha});
    std::int32_t secuencia = 0;
    for (const auto& [columna, cuenta, clave] :
         {std::tuple{"D", kBancoPesos, "BANCO_CUENTA"}, std::tuple{"H", kCaja, "VALORES"}})
        insertar(
            c,
            "INSERT INTO IECTBASIENTODET (ASD_SUCURSAL, ASD_NUMEROASIENTOINT, ASD_NROSECUENCIA, "
            "ASD_COLUMNA, ASD_CUENTAFISICA, ASD_CLAVELOGICAMODELO, ASD_REFERENCIA, ASD_CODIGOMONEDA, "
            "ASD_TOTALMONEDA, ASD_CAMBIOMONEDA, ASD_TOTAL, ASD_CARATULA, ASD_NROIMPUTACION, ASD_NROLINEA) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, 1, ?, 1, ?, ?, 1, 0)",
            {uen, db::Value(asiento), db::Value(++secuencia), db::Value(columna), db::Value(cuenta),
             db::Value(clave), referencia, importe, importe, car});
}

}  // namespace demo
