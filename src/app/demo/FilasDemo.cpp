/*
 * Writes the demo company's rows with parameterised statements on the connection the caller
 * passes; insertar carries the writes. No state is kept between calls and no transaction is opened
 * here, so undoing a half-written demo is up to the caller. Several functions build on stored
 * rows: an INSERT ... SELECT takes its values from the parameters, a carátula or a numerator, and
 * writes nothing when that source row is absent. The parameters, books and numerators must
 * therefore be stored before the vouchers and certificates that draw on them.
 */
#include "app/demo/FilasDemo.h"

#include "platform/db/Rounding.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace demo {

// Used for UPDATE statements as well as inserts. It hands back no row count, so an UPDATE whose
// WHERE matches nothing passes unnoticed; the row must be stored before it is updated.
void insertar(db::Connection& c, const char* sql, db::Params p) {
    c.execute(sql, p);
}

// A null pointer and an empty string both store a NULL account. The accounting group (-1) and
// concept (0) are the same in every line written here, so the key, the entry kind and the account
// are what tell the lines apart.
void lineaModelo(db::Connection& c, const char* documento, const char* columna, std::int16_t secuencia,
                 const char* clave, std::int16_t tipoEntrada, const char* cuenta) {
    insertar(c,
             "INSERT INTO IECTBDOCCONTABLESMOD (CTM_SUCURSAL, CTM_CODIGO, CTM_COLUMNA, CTM_NROSECUENCIA, "
             "CTM_CLAVELOGICA, CTM_TIPOENTRADA, CTM_GRUPOCONTABLE, CTM_CONCONTABLE, CTM_CUENTAFISICA) "
             "VALUES (?, ?, ?, ?, ?, ?, -1, 0, ?)",
             {db::Value(kUenCentral), db::Value(documento), db::Value(columna), db::Value(secuencia),
              db::Value(clave), db::Value(tipoEntrada), cuenta && *cuenta ? db::Value(cuenta) : db::Value()});
}

// The percentage is text for Currency::parse, whose result is used unchecked, so it must be a
// well-formed number such as "10.5". The accumulator becomes NULL only for a null pointer; an
// empty string would be stored as empty text, unlike the account of lineaModelo.
void itemComprobante(db::Connection& c, std::int16_t codigo, const char* descripcion, const char* porcentaje,
                     const char* afectacion, const char* acumulador, std::int32_t clase, const char* cuenta) {
    insertar(c,
             "INSERT INTO ITEMSCOMPROBANTES (ITC_CODIGO, ITC_DESCRIPCION, ITC_PORCENTAJE, ITC_AFECTACION, "
             "ITC_ACUMULADOR, ITC_CLASEMOVIMIENTO, ITC_UEN, ITC_IMPUTACION) VALUES (?, ?, ?, ?, ?, ?, 0, ?)",
             {db::Value(codigo), db::Value(descripcion), db::Value(*db::Currency::parse(porcentaje)),
              db::Value(afectacion), acumulador ? db::Value(acumulador) : db::Value(), db::Value(clase),
              db::Value(cuenta)});
}

// Writes two rows, the code itself and its permission in grouping 1. Entity type, copies and both
// currencies are fixed at 1 in the statement, so they cannot be chosen through CodigoDemo.
void codigoComprobante(db::Connection& c, const CodigoDemo& k) {
    // Reads the first character, so letra, documento and reporte may be empty but not null;
    // CodigoDemo's default report "" meets this.
    auto oNulo = [](const char* t) { return *t ? db::Value(t) : db::Value(); };
    insertar(
        c,
        "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_LETRA, TCC_DENOMINACION, TCC_TIPOENTIDAD, "
        "TCC_CANTIDADRENGLONES, TCC_IMPRIME, TCC_DOCCONTABLE, TCC_AFECTACION, TCC_CLASEMOV, TCC_COPIAS, "
        "TCC_REPORTE, TCC_CODIGOCTACTE, TCC_MONEDA, TCC_MONEDAIMPRESION, TCC_GRUPOCOMPRASVENTAS) VALUES (?, "
        "?, ?, ?, 1, ?, ?, ?, ?, ?, 1, ?, ?, 1, 1, ?)",
        {db::Value(k.tipo), db::Value(k.codigo), oNulo(k.letra), db::Value(k.nombre), db::Value(k.renglones),
         db::Value(k.imprime), oNulo(k.documento), db::Value(k.afectacion), db::Value(k.clase),
         oNulo(k.reporte), db::Value(k.codigoCtaCte), k.grupo ? db::Value(k.grupo) : db::Value()});
    // Inserted after the code it refers to, with the same type and code pair.
    insertar(c, "INSERT INTO IECTACTEAGRCCOD (ACO_CODIGOAGP, ACO_TIPO, ACO_CODIGO) VALUES (1, ?, ?)",
             {db::Value(k.tipo), db::Value(k.codigo)});
}

// The initialiser stops at the empty document, so the remaining fields keep CodigoDemo's defaults:
// no report, "N" for printing, one line, current-account code 100 and no sales/purchases group.
void notaDC(db::Connection& c, const char* tipo, const char* codigo, const char* nombre, std::int16_t clase,
            const char* lado, const char* cuenta) {
    codigoComprobante(c, CodigoDemo{tipo, codigo, "X", nombre, clase, lado, ""});
    // The insert of codigoComprobante does not fill TCC_CUENTAFISICA, so the account is set
    // afterwards on the row just created.
    insertar(c, "UPDATE IETCOMPROBTCODIGO SET TCC_CUENTAFISICA = ? WHERE TCC_TIPO = ? AND TCC_CODIGO = ?",
             {db::Value(cuenta), db::Value(tipo), db::Value(codigo)});
}

// Takes the larger of the book's start and the highest stored id, then adds 1: a start of 5 with a
// highest id of 7 gives 8, a start of 9 with the same id gives 10. A null from either query counts
// as 0.
std::int32_t siguienteComprobanteTerceros(db::Connection& c, std::int16_t uen) {
    const db::Value u(uen);
    const std::int32_t id =
        std::max(
            c.scalar("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'CT' AND TCO_SUCURSAL = ?",
                     {u})
                .toInt32Or(0),
            c.scalar("SELECT COALESCE(MAX(TCE_IDCOMPROBANTE), 0) FROM IETERCEROSCOM WHERE TCE_SUCURSAL = ?",
                     {u})
                .toInt32Or(0)) +
        1;
    // Moving the book on at once reserves the id: a second call gets the following number even if
    // the voucher of the first has not been inserted yet. A branch without a "CT" book has no row
    // to move.
    insertar(c, "UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = ? WHERE TCO_TIPO = 'CT' AND TCO_SUCURSAL = ?",
             {db::Value(id), u});
    return id;
}

// An empty side is stored as NULL. The pointer is read to decide this, so `lado` must not be null.
void lineaCuentaCodigo(db::Connection& c, const char* tipo, const char* codigo, std::int16_t sucursal,
                       std::int32_t secuencia, const char* lado, const char* cuenta, std::int16_t uso) {
    insertar(c,
             "INSERT INTO IETCOMPROBTCODIGOCTA (CCT_TIPO, CCT_CODIGO, CCT_SUCURSAL, CCT_NROSECUENCIA, "
             "CCT_AFECTACION, CCT_CUENTAFISICA, CCT_TIPOUSO) VALUES (?, ?, ?, ?, ?, ?, ?)",
             {db::Value(tipo), db::Value(codigo), db::Value(sucursal), db::Value(secuencia),
              *lado ? db::Value(lado) : db::Value(), db::Value(cuenta), db::Value(uso)});
}

// The test and the insert are one statement, so several areas can ask for the same account and
// only the first adds it. An account that exists keeps its name and its flags.
void cuentaContableSiFalta(db::Connection& c, const char* cuenta, const char* nombre) {
    insertar(c,
             "INSERT INTO IECTBPLANCUENTAS (CTA_CODIGOCUENTA, CTA_DENOMINACION, CTA_IMPUTCONTAB, "
             "CTA_IMPUTCAJA) SELECT ?, ?, 1, 0 WHERE NOT EXISTS (SELECT 1 FROM IECTBPLANCUENTAS WHERE "
             "CTA_CODIGOCUENTA = ?)",
             {db::Value(cuenta), db::Value(nombre), db::Value(cuenta)});
    // Two areas giving one code two names would post one area's lines to the other's account.
    db::RecordSet rs = c.query("SELECT CTA_DENOMINACION FROM IECTBPLANCUENTAS WHERE CTA_CODIGOCUENTA = ?",
                               {db::Value(cuenta)});
    // The name is read back whether or not this call inserted the account. After an insert it
    // matches; a mismatch means the code was stored earlier under another name, and the exception
    // stops the filling.
    if (!rs.eof() && rs[0].toText() != nombre)
        throw std::logic_error(std::string("demo: the ledger account ") + cuenta + " is already \"" +
                               rs[0].toText() + "\", not \"" + nombre + "\"");
}

// The carátula and the numerator NUMERADOR_CERTIFICADOS of the central UEN must be stored first:
// the date, the month and the current-account concept come from the carátula, the id from the
// numerator.
void certificadoCaratula(db::Connection& c, const CertificadoDemo& k) {
    const db::Value uen(kUenCentral), caratula(k.caratula), cuenta(k.cuenta);
    // Year and month of the carátula's movement date, as the first six of eight digits: 2024-03-15
    // is "20240315" and gives "202403".
    const std::string mes =
        c.scalar("SELECT CAR_FECHAMOVIMIENTO FROM IECARATULAS WHERE CAR_SUCURSAL = ? AND CAR_CARATULA = ?",
                 {uen, caratula})
            .toDate()
            .yyyymmdd()
            .substr(0, 6);
    // The amounts of CertificadoDemo are texts that must parse, as the result is used unchecked.
    const auto monto = [](const char* t) { return db::Value(*db::Currency::parse(t)); };
    // The inner join makes the numerator compulsory: without it no certificate is written. The
    // account is a left join, so an unknown one only leaves the name NULL. The central UEN and the
    // account are bound twice, first as the certificate's own columns and then to find that name.
    insertar(
        c,
        "INSERT INTO IETIPOSENTRETEN (PRR_SUCURSAL, PRR_IDCERTIFICADO, PRR_TIPOENTIDAD, PRR_CODIGOUEN, "
        "PRR_CODIGOMAE, PRR_ANIOMES, PRR_TIPCOMRETENCION, PRR_CODCOMRETENCION, PRR_BASERETENCION, "
        "PRR_TASA, PRR_CONCEPTO, PRR_TOTALRETENCION, PRR_TIPOCONCTACTE, PRR_CONCEPTOCTACTE, PRR_CARATULA, "
        "PRR_NROIMPUTACION, PRR_NROCERTIFICADO, PRR_FECHACERTIFICADO, PRR_RAZONCERTIFICADO, "
        "TRA_OPERACION, TRA_SUCURSAL) SELECT CAR_SUCURSAL, SUN_VALOR + 1, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "CAR_TIPCONCTACTE, CAR_CODCONCTACTE, CAR_CARATULA, 1, 1, CAR_FECHAMOVIMIENTO, MAE_RAZONSOCIAL, "
        "'A', CAR_SUCURSAL FROM IECARATULAS INNER JOIN IESUCURSALESNUM ON SUN_CODIGO = CAR_SUCURSAL AND "
        "SUN_NUMERADOR = 'NUMERADOR_CERTIFICADOS' LEFT JOIN MAESTROCUENTAS ON MAE_CODIGOUEN = ? AND "
        "MAE_CODIGO = ? WHERE CAR_SUCURSAL = ? AND CAR_CARATULA = ?",
        {uen, cuenta, db::Value(mes), db::Value(k.tipo), db::Value(k.codigo), monto(k.base), monto(k.tasa),
         db::Value(k.concepto), monto(k.total), uen, cuenta, uen, caratula});
    // Must follow the insert, which reads SUN_VALOR + 1. With the numerator at 4 the certificate
    // gets 5 and the numerator then becomes 5; in the opposite order the certificate would get 6
    // and run ahead of its numerator.
    insertar(c,
             "UPDATE IESUCURSALESNUM SET SUN_VALOR = SUN_VALOR + 1 WHERE SUN_CODIGO = ? AND SUN_NUMERADOR = "
             "'NUMERADOR_CERTIFICADOS'",
             {uen});
}

// Calling it again changes nothing, so each area that needs the type can call it without knowing
// which ran before.
void tipoComprobanteCaja(db::Connection& c) {
    insertar(
        c,
        "INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION, TCB_TIPOENTIDAD) SELECT 'CB', 'Comprobantes "
        "de Caja', 1 WHERE NOT EXISTS (SELECT 1 FROM IETCOMPROB WHERE TCB_TIPO = 'CB')",
        {});
}

// These are plain inserts with no test for existing rows, so it is meant to run once for each
// type. `tipo` is bound twice, as type and as code.
void comprobanteSistema(db::Connection& c, const char* tipo, const char* denominacion, const char* imprime,
                        const char* docContable, std::int16_t claseMov, const char* reporte,
                        std::int16_t codigoCtaCte) {
    insertar(c,
             "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_LETRA, TCC_DENOMINACION, "
             "TCC_CANTIDADRENGLONES, TCC_IMPRIME, TCC_CUENTAFISICA, TCC_DOCCONTABLE, TCC_AFECTACION, "
             "TCC_LEYENDA, TCC_CLASEMOV, TCC_COPIAS, TCC_REPORTE, TCC_CODIGOCTACTE, TCC_MONEDA, "
             "TCC_MONEDAIMPRESION) VALUES (?, ?, 'X', ?, 1, ?, 'CTA', ?, 'D', '', ?, 1, ?, ?, 1, 1)",
             {db::Value(tipo), db::Value(tipo), db::Value(denominacion), db::Value(imprime),
              db::Value(docContable), db::Value(claseMov), db::Value(reporte), db::Value(codigoCtaCte)});
    // Each UEN gets its own book with the same range, 1 to 99999999.
    for (std::int16_t uen : {kUenCentral, kUenSucursal})
        insertar(
            c,
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
            "TCO_NUMEROFINAL, TCO_ULTIMAGENERACION, TCO_PRENUMERADO, TCO_TIPOTALONARIO, TCO_DOCCONTABLE, "
            "TCO_CODIGOFECHA) VALUES (?, ?, 'X', 1, 99999999, '2000-01-01', 0, 0, 0, 0)",
            {db::Value(tipo), db::Value(uen)});
}

// `sucursal` is the voucher's branch and goes only into the key; the entry itself is looked up at
// the central UEN.
void nombrarComprobanteRecibido(db::Connection& c, std::int32_t asiento, std::int16_t sucursal,
                                std::int32_t id, const db::Value& clase, const db::Value& tipo,
                                const db::Value& concepto, const db::Value& entidad) {
    char clave[32];
    // Zero-padded, so the key has a fixed width of 15 characters: branch 1 and id 42 give
    // "000010000000042".
    std::snprintf(clave, sizeof clave, "%05d%010d", static_cast<int>(sucursal), static_cast<int>(id));
    insertar(
        c,
        "UPDATE IECTBASIENTO SET ASE_CLASEMOV = ?, ASE_TIPOCONCTACTE = ?, ASE_CONCEPTOCTACTE = ?, "
        "ASE_CLAVEMOVIMIENTO = ?, ASE_CODIGOENTIDAD = ? WHERE ASE_SUCURSAL = ? AND ASE_NUMEROASIENTOINT = ?",
        {clase, tipo, concepto, db::Value(std::string(clave)), entidad, db::Value(kUenCentral),
         db::Value(asiento)});
}

// The id is taken first because both the voucher and its instalment carry it. The instalment is
// what leaves the bill open in the current accounts.
std::int32_t comprobanteVarios(db::Connection& c, const ComprobanteVarios& v) {
    const db::Value uen(kUenCentral);
    const std::int32_t id = siguienteComprobanteTerceros(c, kUenCentral);
    // The local amount is the total times the rate, rounded half to even: 100 at a rate of 1.5 is
    // 150. Both texts must parse.
    const db::Currency cambio = *db::Currency::parse(v.cambio), total = *db::Currency::parse(v.total);
    const db::Value moneda(total), local(db::multiplyHalfEven(total, cambio)), emision(v.emision),
        vence(v.vence);
    // The entity type comes from the parameters row 1, so that row must exist or no voucher is
    // stored, with no error raised. The bill has no VAT: subtotal and net equal the local total.
    // The issue date also serves as entry date and gives the VAT month.
    insertar(
        c,
        "INSERT INTO IETERCEROSCOM (TCE_SUCURSAL, TCE_IDCOMPROBANTE, TCE_TIPOENTIDAD, TCE_CODIGOENTIDAD, "
        "TCE_CLASEMOV, TCE_LETRA, TCE_PUNTOVENTA, TCE_COMPROBANTE, TCE_FECHAEMISION, TCE_FECHAINGRESO, "
        "TCE_FECHABAJA, TCE_FECHAVENC, TCE_CODDOCCONTABLE, TCE_ASIENTOINGRESO, TCE_CODIGOCTACTE, "
        "TCE_TIPOCONCTACTE, TCE_CONCEPTOCTACTE, TCE_NOMBREENTIDAD, TCE_DOMICILIO, TCE_CODIGOIVA, TCE_CUIT, "
        "TCE_REFERENCIA, TCE_MONEDA, TCE_CAMBIO, TCE_SUBTOTALLOCAL, TCE_NETOLOCAL, TCE_IVALOCAL, "
        "TCE_TOTALMONEDA, TCE_TOTALLOCAL, TCE_ANIOMESIVA, TRA_SUCURSAL, TRA_OPERACION) SELECT ?, ?, "
        "PAR_ENT_VARIOS, '000000000000000', 1, 'C', ?, ?, ?, ?, ?, ?, 'FACPR', 0, '3', 'CT', 'FACPR', ?, ?, "
        "2, "
        "?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, 'A' FROM IEPARAMETROS WHERE PAR_REGISTRO = 1",
        {uen,
         db::Value(id),
         db::Value(v.puntoVenta),
         db::Value(v.numero),
         emision,
         emision,
         db::Value(db::DateTime::date(1900, 1, 1)),
         vence,
         db::Value(v.nombre),
         db::Value(v.domicilio),
         db::Value(v.cuit),
         db::Value(v.referencia),
         db::Value(v.moneda),
         db::Value(cambio),
         local,
         local,
         moneda,
         local,
         db::Value(v.emision.yyyymmdd().substr(0, 6)),
         uen});
    // DEU_PUNTOVENTACBANTE and DEU_NUMEROCBANTE receive the branch and the internal id, not the
    // supplier's own point of sale and number, which stay in IETERCEROSCOM. The due date goes into
    // DEU_FECHADEUDA, and the same parameters row is needed as above.
    insertar(c,
             "INSERT INTO IECTASCTES (DEU_TIPOENTIDAD, DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_TIPOCONCTACTE, "
             "DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, DEU_FECHACBANTE, "
             "DEU_CUOTA, DEU_FECHADEUDA, DEU_AFECTACION, DEU_MONEDA, DEU_CAMBIO, DEU_IMPORTEMONEDA, "
             "DEU_IMPORTELOCAL, DEU_AGRUPACION, DEU_DETALLE, DEU_CODIGOCTACTE, DEU_SUCURSAL, DEU_CARATULA, "
             "DEU_CLASEMOV, TRA_OPERACION, TRA_SUCURSAL) SELECT PAR_ENT_VARIOS, 0, 0, 'CT', 'FACPR', 'C', ?, "
             "?, ?, 1, ?, 'H', ?, ?, ?, ?, 1, ?, 3, ?, 0, 1, 'A', ? FROM IEPARAMETROS WHERE PAR_REGISTRO = 1",
             {uen, db::Value(id), emision, vence, db::Value(v.moneda), db::Value(cambio), moneda, local,
              db::Value(v.referencia), uen, uen});
    return id;
}

}  // namespace demo
