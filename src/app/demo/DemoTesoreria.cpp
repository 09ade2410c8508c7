// The demo's treasury: its parameters, currencies, the dollar's rates, the value classes and banks, a
// cheque in portfolio with its transits and the bank movements' voucher codes.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace demo {

namespace {

// The ledger accounts of the company's two bank accounts.
constexpr const char* kBancoPesos = "00001000010000100002000010000000000";
constexpr const char* kBancoDolares = "00001000010000100002000020000000000";
// The ledger account of the company's own credit card.
constexpr const char* kTarjetaVisa = "00001000010000100005000010000000000";

// The VAT books closed up to two months before this one ("yyyymm"): the vouchers are dated in the open
// months that follow.
std::string ultimoMesIvaCerrado() {
    const db::DateTime hoy = db::DateTime::now();
    int anio = hoy.year, mes = hoy.month - 2;
    if (mes < 1) {
        mes += 12;
        --anio;
    }
    char t[24];  // room for any two numbers: the compiler cannot know the year has four digits
    std::snprintf(t, sizeof t, "%04d%02d", anio, mes);
    return t;
}

// The value classes a treasury document's values grid offers, with the abbreviations the value texts
// and the cheque forms' lists show.
void poblarClasesValores(db::Connection& c) {
    insertar(c,
             "INSERT INTO IECLASESVALORES (CVA_CODIGO, CVA_DENOMINACION, CVA_ABREVIATURA) VALUES "
             "(1, 'Efectivo', 'EFE'), (2, 'Cheque', 'CHE'), (3, 'Depósito', 'DEP'), (4, 'Tarjeta', 'TAR'), "
             "(8, 'Cuenta Contable', 'CTA'), (9, 'Interdepósito', 'IDE'), (10, 'Cheque Electrónico', 'ECH'), "
             "(11, 'Cupón de Tarjeta de Crédito', 'TCR'), (12, 'Cupón de Tarjeta de Débito', 'TDE')",
             {});
}

}  // namespace

// The treasury parameter row (pesos 1, dollar 2, a chart of five levels, the calendar year), both
// currencies, the dollar's rates of the last days and the value classes.
void poblarTesoreria(db::Connection& c) {
    insertar(
        c,
        "INSERT INTO IEPARAMETROS (PAR_REGISTRO, PAR_GEN_FECHASINI, PAR_FECHAINICIO_RESTO, "
        "PAR_GEN_MONEDAPESOS, PAR_GEN_MONEDADOLARES, PAR_GEN_ANOMINIMO, PAR_GEN_ANOMAXIMO, "
        "PAR_CTB_FINEJERCICIO, PAR_CTB_EJERCICIO, PAR_CTB_NUMERACIONDIARIO, PAR_CTB_NUMERACIONSUBDIARIO, "
        "PAR_CTB_REGENERADIARIO, PAR_CTB_DIARIOMENSUAL, PAR_CTB_NIVELCODCTA, PAR_CTB_DIGITOSNIVEL1, "
        "PAR_CTB_DIGITOSNIVEL2, PAR_CTB_DIGITOSNIVEL3, PAR_CTB_DIGITOSNIVEL4, PAR_CTB_DIGITOSNIVEL5, "
        "PAR_CTB_DIGITOSNIVEL6, PAR_CTB_DIGITOSNIVEL7, PAR_CTB_CONTDCMINIMA, PAR_CIECAJDIFCOTVTA, "
        "PAR_ENT_CONTABILIDAD, PAR_ENT_VARIOS, PAR_GEN_ANIOMESIVACOMPRAS, PAR_GEN_ANIOMESIVAVENTAS) VALUES "
        "(1, "
        "'19000101', '20000101', 1, 2, 1990, 2099, '1231', ?, "
        "1, 1, 0, 0, 5, 1, 1, 2, 2, 3, 0, 0, 1, 0, 9, 8, ?, ?)",
        {db::Value(std::int32_t{db::DateTime::now().year}), db::Value(ultimoMesIvaCerrado()),
         db::Value(ultimoMesIvaCerrado())});
    insertar(c,
             "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_SIGLA, MON_TIPOUSO) VALUES "
             "(1, 'Pesos', '$', 0), (2, 'Dólares', 'US$', 0)",
             {});
    const db::DateTime hoy = db::DateTime::now().dateOnly();
    const char* cambios[][2] = {{"1068.5000", "1049.0000"},
                                {"1072.2500", "1052.7500"},
                                {"1075.0000", "1055.5000"},
                                {"1071.7500", "1052.0000"},
                                {"1074.5000", "1054.2500"}};
    for (int dias = 4; dias >= 0; --dias)
        insertar(c,
                 "INSERT INTO IECAMBIOSDIARIOS (CMD_MONEDA, CMD_FECHA, CMD_CAMBIO, CMD_CAMBIOCOMPRA) VALUES "
                 "(2, ?, "
                 "?, ?)",
                 {db::Value(db::DateTime::fromSerial(hoy.toSerial() - dias).dateOnly()),
                  db::Value(*db::Currency::parse(cambios[4 - dias][0])),
                  db::Value(*db::Currency::parse(cambios[4 - dias][1]))});
    poblarClasesValores(c);
}

// The banks the cheque and deposit lines name, the company's bank accounts (one in pesos, one in dollars,
// each with its ledger account), the types of a bank account, each branch's numerator of bank deposits and
// interdeposits, a registered bank account of account 1-1001 and two credit cards: a values grid's
// deposit, interdeposit and card lines can be filled by hand.
void poblarBancos(db::Connection& c) {
    // Every bank is a registered VAT taxpayer ("Responsable Inscripto", 0): a bank voucher proposes the
    // bank's condition and CUIT, and the stored one carries them.
    insertar(
        c,
        "INSERT INTO IEBANCOS (BCO_CODIGO, BCO_ABREVIATURA, BCO_DENOMINACION, BCO_SITUACIONIVA, BCO_CUIT) "
        "VALUES (7, 'GALICIA', 'Banco de Galicia', 0, NULL), (11, 'NACION', 'Banco de la Nación "
        "Argentina', 0, '30500010912'), (14, 'PROVINCIA', 'Banco de la Provincia de Buenos Aires', 0, "
        "NULL), (72, 'SANTANDER', 'Banco Santander Argentina', 0, NULL)",
        {});
    cuentaContableSiFalta(c, kBancoPesos, "Banco Nación Cta. Cte.");
    cuentaContableSiFalta(c, kBancoDolares, "Banco Nación caja de ahorro en dólares");
    insertar(
        c,
        "INSERT INTO IEBANCOSCUENTA (BCT_CODIGOBANCO, BCT_CODIGOCTACTE, BCT_CUENTAFISICA, BCT_CLASECUENTA, "
        "BCT_FECHABAJA, BCT_DENOMINACION, BCT_MONEDA) VALUES (11, '4417/21', ?, 2, '1900-01-01', "
        "'Cuenta corriente en pesos', 1), (11, '9032/05', ?, 1, '1900-01-01', 'Caja de ahorro en "
        "dólares', 2)",
        {db::Value(kBancoPesos), db::Value(kBancoDolares)});
    insertar(c,
             "INSERT INTO IECLASESCUENTASBANC (CCB_CODIGO, CCB_DENOMINACION) VALUES (1, 'Caja de Ahorro'), "
             "(2, 'Cuenta Corriente'), (3, 'Cuenta Corriente Especial')",
             {});
    for (std::int16_t uen : {kUenCentral, kUenSucursal})
        insertar(c,
                 "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (?, "
                 "'NUMERADOR_DEBCRE_BANCARIOS', ?)",
                 {db::Value(uen), db::Value(std::int32_t{uen * 100000})});
    insertar(
        c,
        "INSERT INTO MAESTROCUENTASCTASBANCARIAS (MCB_CODIGOUEN, MCB_CODIGOMAE, MCB_ITEM, MCB_DESCRIPCION, "
        "MCB_CUENTAENBANCO, MCB_NUMEROCUENTA, MCB_CBU) VALUES (1, 1001, 1, 'Cuenta corriente', 14, "
        "'6120-3354/7', '0140999801200033547012')",
        {});
    // Two credit cards: the company's own Visa (with its ledger account: an own coupon may go out on it)
    // and a third parties' one without an account.
    cuentaContableSiFalta(c, kTarjetaVisa, "Tarjeta Visa corporativa");
    insertar(c,
             "INSERT INTO IETARCREDITO (TAR_CODIGO, TAR_ABREVIATURA, TAR_DENOMINACION, TAR_CUENTAFISICA, "
             "TAR_FECHABAJA) VALUES (1, 'VISA', 'Visa', ?, '1900-01-01'), (2, 'CABAL', 'Cabal', NULL, "
             "'1900-01-01')",
             {db::Value(kTarjetaVisa)});
}

// A third party's cheque in portfolio, received by the stored dollar receipt (carátula 1 of the central
// branch, at the treasury desk 1), sent to the branch's second desk and received there again by two
// value transfers (carátulas 2 and 3): the cheque record shows its entry and transits. And four more
// third parties' cheques in the portfolio, for the portfolio lookup.
void poblarChequesCartera(db::Connection& c) {
    const db::Value uen(kUenCentral);
    insertar(c,
             "INSERT INTO IECAJAS (CAJ_SUCURSAL, CAJ_CODIGO, CAJ_ABREVIATURA) VALUES (?, 1, 'TESORERIA'), "
             "(?, 2, 'COBRANZAS')",
             {uen, uen});
    insertar(
        c,
        "UPDATE IECARATULAS SET CAR_CLASEMOV = 5, CAR_CAJA = 1 WHERE CAR_SUCURSAL = ? AND CAR_CARATULA = 1",
        {uen});
    insertar(
        c,
        "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_LETRA, TCC_DENOMINACION, TCC_TIPOENTIDAD, "
        "TCC_CANTIDADRENGLONES, TCC_CLASEMOV, TCC_MONEDA) VALUES ('TV', 'TRV', 'X', 'Transferencia de "
        "Valores', 1, 1, 36, 1)",
        {});
    const db::DateTime hoy = db::DateTime::now().dateOnly();
    auto dia = [&](int atras) {
        return db::Value(db::DateTime::fromSerial(hoy.toSerial() - atras).dateOnly());
    };
    insertar(
        c,
        "INSERT INTO IECARATULAS (CAR_SUCURSAL, CAR_CARATULA, CAR_CLASEMOV, CAR_TIPCONCTACTE, "
        "CAR_CODCONCTACTE, CAR_NROEXTERNO, CAR_CAJA, CAR_MONEDA, CAR_CAMBIO, CAR_FECHAMOVIMIENTO, "
        "CAR_DETALLE) "
        "VALUES (?, 2, 36, 'TV', 'TRV', '2', 1, 1, 1, ?, 'Envío a Cobranzas'), (?, 3, 36, 'TV', 'TRV', '3', "
        "2, 1, 1, ?, 'Recepción en Cobranzas')",
        {uen, dia(2), uen, dia(1)});
    insertar(
        c,
        "INSERT INTO IEDOCUMENTOS (DOC_CLASEVALOR, DOC_EMISOR, DOC_NUMERODOC, DOC_ORIGENDOC, DOC_ESTADODOC, "
        "DOC_CLASEDOC, DOC_CODIGOCTACTE, DOC_FECHAEMISION, DOC_FECHAVENC, DOC_CODIGOMONEDA, DOC_TOTALMONEDA, "
        "DOC_CAMBIOMONEDA, DOC_TOTAL, DOC_CUIT, DOC_ING_SUCURSAL, DOC_ING_CARATULA, DOC_ING_FECHA, "
        "DOC_ING_ENTREGADOPOR, DOC_ING_OBSERVACION) VALUES (2, '7', '00031416', 0, 1, 1, '0347/09', ?, ?, 2, "
        "500, 1100, 550000, '20123456786', ?, 1, ?, 'Martínez, Juan Carlos', 'Cobranza en dólares')",
        {dia(5), db::Value(db::DateTime::fromSerial(hoy.toSerial() + 25).dateOnly()), uen, dia(3)});
    insertar(c,
             "INSERT INTO IEDOCUMENTOSTRA (DOT_CLASEVALOR, DOT_EMISOR, DOT_NUMERODOC, DOT_NROTRANSITO, "
             "DOT_TIPOTRANSITO, DOT_TRA_SUCURSAL, DOT_TRA_CARATULA, DOT_TRA_FECHA, DOT_TRA_ENTREGADO) VALUES "
             "(2, '7', '00031416', 1, 0, ?, 2, ?, 'Tesorería central'), (2, '7', '00031416', 2, 1, ?, 3, ?, "
             "'Cobranzas')",
             {uen, dia(2), uen, dia(1)});
    // Third parties' cheques in the portfolio, which "Cartera" of an outgoing line lists: two brought in
    // by the dollar receipt (carátula 1, the treasury desk), whose values hold them (poblarLineasRecibo),
    // and two received at the collections desk by the transfer 1-3, whose values and transits hold them
    // (poblarTransferencias). Each names the document it came in by, on that document's date, and was
    // issued before it (the receipt is 25 days old, the reception one).
    const struct {
        const char* banco;
        const char* numero;
        const char* importe;
        const char* entregado;
        std::int16_t clase;
        int dias;
        std::int32_t ingreso;  // the carátula it came in by
        const char* cuenta;    // the drawer's bank account, as the cheque reads it
    } cartera[] = {{"7", "00012345", "250000.00", "Agropecuaria Los Aromos S.R.L.", 0, 26, 1, "1120/33"},
                   {"7", "00012398", "300000.00", "Establecimiento La Esperanza S.A.", 1, 27, 1, "0893/14"},
                   {"11", "40021877", "98750.00", "Cooperativa Agrícola del Sur Ltda.", 0, 5, 3, "2210/05"},
                   {"11", "40021902", "3420000.00", "Hacienda San Martín S.A.", 1, 3, 3, "5016/72"}};
    for (const auto& ch : cartera) {
        const db::Value emision(db::DateTime::fromSerial(hoy.toSerial() - ch.dias).dateOnly());
        const db::Value vence(
            db::DateTime::fromSerial(hoy.toSerial() - ch.dias + (ch.clase ? 30 : 0)).dateOnly());
        const db::Value importe(*db::Currency::parse(ch.importe));
        insertar(c,
                 "INSERT INTO IEDOCUMENTOS (DOC_CLASEVALOR, DOC_EMISOR, DOC_NUMERODOC, DOC_ORIGENDOC, "
                 "DOC_ESTADODOC, DOC_CLASEDOC, DOC_CODIGOCTACTE, DOC_FECHAEMISION, DOC_FECHAVENC, "
                 "DOC_CODIGOMONEDA, "
                 "DOC_TOTALMONEDA, DOC_CAMBIOMONEDA, DOC_TOTAL, DOC_ING_SUCURSAL, DOC_ING_CARATULA, "
                 "DOC_ING_FECHA, DOC_ING_ENTREGADOPOR) SELECT 2, ?, ?, 0, 1, ?, ?, ?, ?, 1, ?, 1, ?, "
                 "CAR_SUCURSAL, "
                 "CAR_CARATULA, CAR_FECHAMOVIMIENTO, ? FROM IECARATULAS WHERE CAR_SUCURSAL = ? AND "
                 "CAR_CARATULA = ?",
                 {db::Value(ch.banco), db::Value(ch.numero), db::Value(ch.clase), db::Value(ch.cuenta),
                  emision, vence, importe, importe, db::Value(ch.entregado), uen, db::Value(ch.ingreso)});
        // A cheque the collections desk received is in the reception's transits.
        if (ch.ingreso == 3)
            insertar(
                c,
                "INSERT INTO IEDOCUMENTOSTRA (DOT_CLASEVALOR, DOT_EMISOR, DOT_NUMERODOC, DOT_NROTRANSITO, "
                "DOT_TIPOTRANSITO, DOT_TRA_SUCURSAL, DOT_TRA_CARATULA, DOT_TRA_FECHA, DOT_TRA_ENTREGADO) "
                "VALUES (2, ?, ?, 1, 1, ?, 3, ?, 'Cobranzas')",
                {db::Value(ch.banco), db::Value(ch.numero), uen, dia(1)});
    }
}

// The bank movements' voucher type "MB" of the bank entity (PAR_ENT_BANCOS 4 unless set) and its two
// numbered codes of class 21, a bank credit note for the debit side of a bank's ledger account and a bank
// debit note for the credit side: a journal-entry line on one of the company's bank accounts opens the
// bank-voucher dialog, whose lookup offers them and whose number comes from the branch's numerator.
void poblarComprobantesBancarios(db::Connection& c) {
    insertar(c, "UPDATE IEPARAMETROS SET PAR_ENT_BANCOS = COALESCE(PAR_ENT_BANCOS, 4) WHERE PAR_REGISTRO = 1",
             {});
    insertar(
        c,
        "INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION, TCB_TIPOENTIDAD) SELECT 'MB', 'Movimientos "
        "Bancarios', PAR_ENT_BANCOS FROM IEPARAMETROS WHERE PAR_REGISTRO = 1 AND NOT EXISTS (SELECT 1 FROM "
        "IETCOMPROB WHERE TCB_TIPO = 'MB')",
        {});
    const char* codigos[][3] = {{"NCBAN", "Nota de Crédito Bancaria", "D"},
                                {"NDBAN", "Nota de Débito Bancaria", "H"}};
    for (const auto& [codigo, nombre, lado] : codigos)
        insertar(c,
                 "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_TIPOENTIDAD, "
                 "TCC_AFECTACION, TCC_CLASEMOV, TCC_TCB_ORIGEN, TCC_CANTIDADRENGLONES, TCC_MONEDA) SELECT "
                 "'MB', ?, "
                 "?, PAR_ENT_BANCOS, ?, 21, 2, 1, 1 FROM IEPARAMETROS WHERE PAR_REGISTRO = 1",
                 {db::Value(codigo), db::Value(nombre), db::Value(lado)});
}

}  // namespace demo

namespace demo {

// The peso bank account's cheques: its automatic format 11 (an 'FC' code printed by the system) with its
// book, a normal chequebook of that format from 10001 to 19999 in use up to 10012 (room for the orders a
// user tries on the demo), an e-cheque
// chequebook of the format 32767, and the own cheques issued from the paper chequebook: delivered,
// two rejected and one annulled, so that the chequebook query and its usage show rows.
void poblarChequeras(db::Connection& c) {
    insertar(c,
             "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_IMPRIME, "
             "TCC_NUMERADOR, TCC_TOPENUMERADOR, TCC_FORPREIMPRESO) VALUES ('FC', '11', 'Cheques Banco Nación "
             "cuenta corriente', 'S', 0, 11, '4417/21'), ('FC', '32767', 'Cheque electrónico', 'N', 0, 11, "
             "'4417/21')",
             {});
    insertar(
        c,
        "UPDATE IEBANCOSCUENTA SET BCT_CAUT_FORMATO = 11 WHERE BCT_CODIGOBANCO = 11 AND BCT_CODIGOCTACTE "
        "= '4417/21'",
        {});
    const db::DateTime hoy = db::DateTime::now().dateOnly();
    auto dia = [&](int atras) {
        return db::Value(db::DateTime::fromSerial(hoy.toSerial() - atras).dateOnly());
    };
    insertar(
        c,
        "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_DESCRIPCION, TCO_NUMEROINICIO, "
        "TCO_NUMEROFINAL, TCO_NUMEROIMPRESO, TCO_CANTIDADEMISION, TCO_PRENUMERADO, TCO_ULTIMAEMISION) "
        "VALUES ('FC', 11, '0', 'CHEQUERA 11 4417/21', 10013, 19999, 10012, 50, 1, ?)",
        {dia(2)});
    insertar(c,
             "INSERT INTO IEBANCOSCHEQUERAS (BCQ_CODIGOBANCO, BCQ_CODIGOCTACTE, BCQ_DESDECHEQUE, "
             "BCQ_HASTACHEQUE, BCQ_CLASECHEQUE, BCQ_CAUT_FORMATO, BCQ_FECHAINGRESO) VALUES (11, '4417/21', "
             "'10001', '19999', 0, 11, ?), (11, '4417/21', '500001', '500100', 0, 32767, ?)",
             {dia(40), dia(20)});
    const struct {
        const char* numero;
        std::int16_t estado;
        const char* importe;
        const char* entregado;
    } propios[] = {{"10001", 5, "150000.00", "Semillería del Centro S.A."},
                   {"10002", 5, "87500.50", "Transportes Ruta 5 S.R.L."},
                   {"10003", 3, "420000.00", "Agroquímicos Pampa S.A."},
                   {"10004", 5, "35250.00", "Cooperativa Agrícola del Sur Ltda."},
                   {"10.005", 6, "12000.00", "Anulado por error de importe"},
                   {"10006", 4, "98000.00", "Fletes del Oeste"},
                   {"10007", 5, "1250000.00", "Hacienda San Martín S.A."},
                   {"10008", 5, "64300.25", "Estación de Servicio La Posta"},
                   {"10009", 5, "310000.00", "Establecimiento La Esperanza S.A."},
                   {"10010", 5, "45000.00", "Ferretería Industrial Norte"},
                   {"10011", 5, "27800.00", "Seguros Rurales S.A."},
                   {"10012", 5, "512000.00", "Agropecuaria Los Aromos S.R.L."}};
    int atras = 30;
    for (const auto& ch : propios) {
        insertar(c,
                 "INSERT INTO IEDOCUMENTOS (DOC_CLASEVALOR, DOC_EMISOR, DOC_NUMERODOC, DOC_ORIGENDOC, "
                 "DOC_ESTADODOC, DOC_CLASEDOC, DOC_CODIGOCTACTE, DOC_FECHAEMISION, DOC_FECHAVENC, "
                 "DOC_CODIGOMONEDA, DOC_TOTALMONEDA, DOC_CAMBIOMONEDA, DOC_TOTAL, DOC_SAL_SUCURSAL, "
                 "DOC_SAL_ENTREGADOA) VALUES (2, '11', ?, 1, ?, 0, '4417/21', ?, ?, 1, ?, 1, ?, 1, ?)",
                 {db::Value(ch.numero), db::Value(ch.estado), dia(atras), dia(atras),
                  db::Value(*db::Currency::parse(ch.importe)), db::Value(*db::Currency::parse(ch.importe)),
                  db::Value(ch.entregado)});
        atras -= 2;
    }
}

// A third party's cheque that came back rejected (state 3), with the carátula of its rejection (class
// 17), whose net amount carries the bank's commission: the canje's regularisation settles it.
void poblarChequeRechazado(db::Connection& c) {
    const db::Value uen(kUenCentral);
    const db::DateTime hoy = db::DateTime::now().dateOnly();
    auto dia = [&](int atras) {
        return db::Value(db::DateTime::fromSerial(hoy.toSerial() - atras).dateOnly());
    };
    insertar(c,
             "INSERT INTO IECARATULAS (CAR_SUCURSAL, CAR_CARATULA, CAR_CLASEMOV, CAR_NROEXTERNO, CAR_CAJA, "
             "CAR_MONEDA, CAR_CAMBIO, CAR_FECHAMOVIMIENTO, CAR_DETALLE, CAR_NETOLOCAL) VALUES (?, 41, 17, "
             "'41', 1, 1, 1, ?, 'Rechazo de cheque sin fondos', 187350)",
             {uen, dia(2)});
    insertar(
        c,
        "INSERT INTO IEDOCUMENTOS (DOC_CLASEVALOR, DOC_EMISOR, DOC_NUMERODOC, DOC_ORIGENDOC, DOC_ESTADODOC, "
        "DOC_CLASEDOC, DOC_FECHAEMISION, DOC_FECHAVENC, DOC_CODIGOMONEDA, DOC_TOTALMONEDA, "
        "DOC_CAMBIOMONEDA, DOC_TOTAL, DOC_ING_SUCURSAL, DOC_ING_FECHA, DOC_ING_ENTREGADOPOR, "
        "DOC_REC_SUCURSAL, DOC_REC_CARATULA, DOC_REC_FECHA, DOC_REC_NROLINEA) VALUES (2, '11', "
        "'40021955', 0, 3, 0, ?, ?, 1, 185000, 1, 185000, ?, ?, 'Agroservicios del Oeste S.A.', ?, 41, ?, "
        "1)",
        {dia(20), dia(20), uen, dia(19), uen, dia(2)});
}

}  // namespace demo

namespace demo {

// What a receipt needs in every mode: the voucher type "RC" with its codes for customers ("CL", with the
// value classes its values grid takes), grain
// debtors ("DC") and sundry receipts ("VA") and an income concept ("CI.ALQ", rents collected), all on the
// accounting document "RECIB"; the "RC" book of each branch; the supervisor's operator with one cash desk
// in each branch (so a new receipt takes it without asking); and the stored dollar receipt 318
// (carátula 1-1) as a receipt of its operator's desk. After poblarChequesCartera, which makes the
// central branch's desks.
void poblarRecibos(db::Connection& c) {
    insertar(
        c, "INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION, TCB_TIPOENTIDAD) VALUES ('RC', 'Recibos', 1)",
        {});
    insertar(c, "UPDATE IEPARAMETROS SET PAR_ENT_CONINGEGR = 7 WHERE PAR_REGISTRO = 1", {});
    for (const CodigoDemo& k :
         {CodigoDemo{"RC", "CL", "X", "Recibo Cuenta Corriente Clientes", 5, "H", "RECIB"},
          CodigoDemo{"RC", "DC", "X", "Recibo Deudores Cereal", 5, "H", "RECIB"},
          CodigoDemo{"RC", "VA", "X", "Recibo Varios", 5, "H", "RECIB"},
          CodigoDemo{"CI", "ALQ", "X", "Alquileres Cobrados", 5, "H", "RECIB"}})
        codigoComprobante(c, k);
    // The values a customer's receipt takes: cash, cheques, deposits, cards and ledger accounts, so that
    // each value dialog opens from its values grid.
    for (std::int16_t clase : {1, 2, 3, 4, 8})
        insertar(c,
                 "INSERT INTO IETCOMPROBTCODIGOVAL (CCV_TIPO, CCV_CODIGO, CCV_TABLAVALORES, CCV_CLASEVALOR) "
                 "VALUES ('RC', 'CL', 1, ?)",
                 {db::Value(clase)});
    insertar(c,
             "UPDATE IETCOMPROBTCODIGO SET TCC_TIPOENTIDAD = 8 WHERE TCC_TIPO = 'RC' AND TCC_CODIGO = 'VA'",
             {});
    insertar(c,
             "UPDATE IETCOMPROBTCODIGO SET TCC_TIPOENTIDAD = 7 WHERE TCC_TIPO = 'CI' AND TCC_CODIGO = 'ALQ'",
             {});
    insertar(c, "INSERT INTO IECAJAS (CAJ_SUCURSAL, CAJ_CODIGO, CAJ_ABREVIATURA) VALUES (?, 1, 'TESORERIA')",
             {db::Value(kUenSucursal)});
    for (std::int16_t uen : {kUenCentral, kUenSucursal}) {
        const db::Value u(uen);
        insertar(
            c,
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
            "TCO_NUMEROFINAL, TCO_ULTIMAGENERACION, TCO_PRENUMERADO, TCO_TIPOTALONARIO, TCO_DOCCONTABLE, "
            "TCO_CODIGOFECHA, TCO_DESCRIPCION) VALUES ('RC', ?, 'X', 1, 99999999, '2000-01-01', 0, 0, 0, 0, "
            "'Recibos')",
            {u});
        for (const char* codigo : {"CL", "DC", "VA"})
            insertar(c,
                     "INSERT INTO IETCOMPROBTCODIGOSUC (CCO_TIPO, CCO_CODIGO, CCO_SUCURSAL, CCO_DOCCONTABLE) "
                     "VALUES ('RC', ?, ?, 'RECIB')",
                     {db::Value(codigo), u});
        insertar(
            c,
            "INSERT INTO IETCOMPROBTCODIGOSUC (CCO_TIPO, CCO_CODIGO, CCO_SUCURSAL, CCO_DOCCONTABLE) VALUES "
            "('CI', 'ALQ', ?, 'RECIB')",
            {u});
        insertar(c,
                 "UPDATE IEOPERADORES SET OPE_DENOMINACION = OPE_NOMBRE, OPE_CAJA = 1 WHERE OPE_SUCURSAL = ? "
                 "AND OPE_GRUPO = 1 AND OPE_CODIGO = 1",
                 {u});
        insertar(
            c,
            "INSERT INTO IEOPERCAJAS (OCC_SUCURSAL, OCC_GRUPO, OCC_OPERADOR, OCC_CAJA) VALUES (?, 1, 1, 1)",
            {u});
        insertar(
            c,
            "INSERT INTO IEOPERCODCOMP (OCP_SUCURSAL, OCP_GRUPO, OCP_OPERADOR, OCP_TIPOCOMPROBANTE, "
            "OCP_CODIGOCOMPROBANTE, OCP_CAJA, OCP_DOCCONTABLE) VALUES (?, 1, 1, 'CI', 'ALQ', 1, 'RECIB')",
            {u});
    }
    insertar(
        c,
        "UPDATE IECARATULAS SET CAR_CLASEMOV = 5, CAR_CAJA = 1, CAR_FECHAINGRESO = CAR_FECHAMOVIMIENTO WHERE "
        "CAR_SUCURSAL = ? AND CAR_CARATULA = 1",
        {db::Value(kUenCentral)});
    // Its header as the receipt stored it: the operator, the accounting document, the customer's address,
    // CUIT and IVA condition, the grouping and the reference.
    insertar(
        c,
        "UPDATE IECARATULAS SET CAR_GRUPOOPERADOR = 1, CAR_CODIGOOPERADOR = 1, CAR_CODDOCCONTABLE = 'RECIB', "
        "CAR_DOMICILIO = 'Belgrano 455', CAR_CODPOSTAL = 2600, CAR_CUIT = '20145556660', CAR_CODIGOIVA = 4, "
        "CAR_AGRUPACIONCTACTE = 1, CAR_REFERENCIA = 'Cobranza FC FAC 125', CAR_IMPUTCTACTE = 1, "
        "CAR_PAGOASALDOCTACTE = 0, CAR_EQUIPOINGRESO = 'DEMO' WHERE CAR_SUCURSAL = ? AND CAR_CARATULA = 1",
        {db::Value(kUenCentral)});
}

}  // namespace demo

namespace demo {

// The own cheques of the peso chequebook that were numbered but not yet printed: the book's printed
// number left at 10007, so that 10008 to 10012 wait for the cheque printing (two laser pages); the
// laser template as the format's layout and a dot-matrix layout of the cheque ("ChequeMatricial") to
// switch to.
void poblarChequesImprimir(db::Connection& c) {
    insertar(c,
             "UPDATE IETCOMPROBTCODIGO SET TCC_REPORTE = 'ChequesLaser.rpt' WHERE TCC_TIPO = 'FC' AND "
             "TCC_CODIGO = '11'",
             {});
    insertar(c,
             "UPDATE IETCOMPROBSUC SET TCO_NUMEROIMPRESO = 10007 WHERE TCO_TIPO = 'FC' AND TCO_SUCURSAL = 11",
             {});
    insertar(
        c,
        "INSERT INTO REPORTESMATRICIALES (RMA_NOMBREREPORTE, RMA_SECUENCIA, RMA_ARCHIVOAGENERAR, "
        "RMA_NombreList, RMA_LARGOREPORTE) VALUES ('ChequeMatricial', 0, 'CHEQUE', 'List_ChequeMatricial', "
        "24)",
        {});
    insertar(c,
             "INSERT INTO REPORTESCAMPOS (RPC_NOMBREREPORTE, RPC_SECUENCIA, RPC_FILA, RPC_COLUMNA, "
             "RPC_NOMBRECAMPO, "
             "RPC_TIPOCAMPO, RPC_VALORCAMPO, RPC_TAMANIOLETRA, RPC_NEGRITA, RPC_FORMATO) VALUES "
             "('ChequeMatricial', 0, 2, 60, 'DOC_TOTALMONEDA', 'V', '', 10, 1, '###,###,##0.00'), "
             "('ChequeMatricial', 0, 4, 40, 'DOC_FECHAEMISION', 'V', '', 10, 0, 'dd/mm/yyyy'), "
             "('ChequeMatricial', 0, 6, 12, 'DOC_SAL_ENTREGADOA', 'V', '', 10, 0, ''), "
             "('ChequeMatricial', 0, 10, 1, 'NUMERO', 'V', '', 10, 0, '')",
             {});
}

}  // namespace demo
