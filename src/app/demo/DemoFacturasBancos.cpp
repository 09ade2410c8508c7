// The demo's bank vouchers: the bank concept "MB.GSBAN" of movement class 1 on the accounting document
// "DCBAN" with its model lines, the branch's voucher book "CT" and bank-voucher numerator, and one stored
// bank voucher of the peso account 11 "4417/21" with its lines and journal entry.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <tuple>

namespace demo {

namespace {

constexpr const char* kBancoPesos = "00001000010000100002000010000000000";
constexpr const char* kGastosBancarios = "00005000010000300001000010000000000";

}  // namespace

// What a bank voucher needs to be opened, filled and saved by hand (the peso bank account with its
// ledger account and currency and the VAT rates of tax 1 come from poblarTesoreria and
// poblarComprobantesTerceros): the code "MB.GSBAN" "Gastos Bancarios" on "DCBAN", whose model debits the
// charges and the VAT and credits the bank, the book "CT" and NUMERADOR_DEBCRE_BANCARIOS of the head
// office. The stored voucher (1,000.00 of charges and 210.00 of VAT charged on the account) has its
// journal entry, so that the journal entry's "Comprobante" opens it. After poblarAsientosComprobantes, which
// gives every received voucher stored before it a purchase entry.
void poblarFacturasBancos(db::Connection& c) {
    const db::Value uen(kUenCentral);
    const db::DateTime hoy = db::DateTime::now().dateOnly();
    const db::DateTime dia = db::DateTime::fromSerial(hoy.toSerial() - 3).dateOnly();
    const db::Value fecha(dia);
    cuentaContableSiFalta(c, kGastosBancarios, "Gastos bancarios");
    insertar(
        c,
        "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, CTD_SUBDIARIO, "
        "CTD_RESUMECUENTAS, CTD_AUTOMATICO, CTD_TIPOENTIDAD, CTD_CLASEMOV, CTD_ORIGENSUCURSAL) VALUES (?, "
        "'DCBAN', 'Comprobantes Bancarios', 1, 0, 1, 1, 1, 0)",
        {uen});
    lineaModelo(c, "DCBAN", "D", 1, "GASTOS", 0, nullptr);
    lineaModelo(c, "DCBAN", "D", 2, "IVA", 0, kIvaCredito);
    lineaModelo(c, "DCBAN", "H", 3, "BANCO", 0, nullptr);
    codigoComprobante(c, CodigoDemo{"MB", "GSBAN", "X", "Gastos Bancarios", 1, "D", "DCBAN"});
    insertar(c,
             "INSERT INTO IETCOMPROBTCODIGOSUC (CCO_TIPO, CCO_CODIGO, CCO_SUCURSAL, CCO_DOCCONTABLE) VALUES "
             "('MB', 'GSBAN', ?, 'DCBAN')",
             {uen});
    insertar(
        c,
        "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, TCO_NUMEROFINAL, "
        "TCO_PRENUMERADO, TCO_TIPOTALONARIO) SELECT 'CT', ?, 'X', 0, 99999999, 0, 1 WHERE NOT EXISTS "
        "(SELECT 1 FROM IETCOMPROBSUC WHERE TCO_TIPO = 'CT' AND TCO_SUCURSAL = ?)",
        {uen, uen});
    insertar(c,
             "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) SELECT ?, "
             "'NUMERADOR_DEBCRE_BANCARIOS', 0 WHERE NOT EXISTS (SELECT 1 FROM IESUCURSALESNUM WHERE "
             "SUN_CODIGO = ? "
             "AND SUN_NUMERADOR = 'NUMERADOR_DEBCRE_BANCARIOS')",
             {uen, uen});

    // The stored bank voucher and its journal entry.
    // The order number is the next of the book "CT", which goes on after it (and after every stored
    // received voucher).
    const std::int32_t id = siguienteComprobanteTerceros(c, kUenCentral);
    const std::int32_t asiento =
        c.scalar("SELECT COALESCE(MAX(ASE_NUMEROASIENTOINT), 0) FROM IECTBASIENTO WHERE ASE_SUCURSAL = ?",
                 {uen})
            .toInt32Or(0) +
        1;
    char clave[32];
    std::snprintf(clave, sizeof clave, "%05d%010d", static_cast<int>(kUenCentral), static_cast<int>(id));
    const db::Value referencia("Comisiones y gastos de la cuenta corriente");
    insertar(
        c,
        "INSERT INTO IETERCEROSCOM (TCE_SUCURSAL, TCE_IDCOMPROBANTE, TCE_TIPOENTIDAD, TCE_CODIGOENTIDAD, "
        "TCE_CLASEMOV, TCE_LETRA, TCE_PUNTOVENTA, TCE_COMPROBANTE, TCE_FECHAEMISION, TCE_FECHAINGRESO, "
        "TCE_FECHABAJA, TCE_FECHAVENC, TCE_CODDOCCONTABLE, TCE_ASIENTOINGRESO, TCE_CODIGOCTACTE, "
        "TCE_TIPOCONCTACTE, TCE_CONCEPTOCTACTE, TCE_NOMBREENTIDAD, TCE_DOMICILIO, TCE_CODIGOIVA, TCE_CUIT, "
        "TCE_REFERENCIA, TCE_MONEDA, TCE_CAMBIO, TCE_SUBTOTALLOCAL, TCE_NOGRAVADOLOCAL, TCE_NETOLOCAL, "
        "TCE_IVALOCAL, TCE_TOTALMONEDA, TCE_TOTALLOCAL, TCE_ANIOMESIVA, TRA_SUCURSAL, TRA_OPERACION) SELECT "
        "?, "
        "?, PAR_ENT_BANCOS, '11', 1, 'A', 4417, '88120', ?, ?, ?, ?, 'DCBAN', ?, '4417/21', 'MB', 'GSBAN', "
        "'Banco de la Nación Argentina', 'Av. Córdoba 1200', 0, '30500010912', ?, 1, 1, 1000, 0, 1000, 210, "
        "1210, 1210, ?, ?, "
        "'A' FROM IEPARAMETROS WHERE PAR_REGISTRO = 1",
        {uen, db::Value(id), fecha, fecha, db::Value(db::DateTime::date(1900, 1, 1)), fecha,
         db::Value(asiento), referencia, db::Value(dia.yyyymmdd().substr(0, 6)), uen});
    // Its one line, the charges at 21 %, as the form stores it: the bank's side of the voucher is no line
    // of its own but the entry's counter line on the bank account's ledger account (below).
    insertar(c,
             "INSERT INTO IETERCEROSCOMIMP (TCD_SUCURSAL, TCD_IDCOMPROBANTE, TCD_GRUPOLINEA, "
             "TCD_CTB_TIPOCONCTACTE, TCD_CTB_CONCEPTOCTACTE, TCD_CLAVEMOVIMIENTO, TCD_GRAVADO, TCD_PORCIVA, "
             "TCD_TOTALMONEDA, TCD_TOTALLOCAL, TRA_OPERACION, TRA_SUCURSAL) VALUES (?, ?, 1, 'CB', 'CB', ?, "
             "'1', ?, 1000, 1000, 'A', ?)",
             {uen, db::Value(id), db::Value(kGastosBancarios), db::Value(*db::Currency::parse("21")), uen});
    insertar(
        c,
        "INSERT INTO IECTBASIENTO (ASE_SUCURSAL, ASE_NUMEROASIENTOINT, ASE_FECHA, ASE_NUMEROASIENTOEXT, "
        "ASE_CARATULA, ASE_NROIMPUTACION, ASE_TIPOENTIDAD, ASE_DOCCONTABLE, ASE_REFERENCIA, ASE_IMPORTE, "
        "ASE_TIPOASIENTO, ASE_SUBDIARIO, ASE_FECHACARGA, ASE_FECHABAJA, ASE_CLASEMOV, ASE_TIPOCONCTACTE, "
        "ASE_CONCEPTOCTACTE, ASE_CLAVEMOVIMIENTO, ASE_CODIGOENTIDAD) VALUES (?, ?, ?, 0, 0, 0, 4, 'DCBAN', "
        "?, "
        "1210, 1, 1, ?, ?, 1, 'MB', 'GSBAN', ?, '11')",
        {uen, db::Value(asiento), fecha, referencia, fecha, db::Value(db::DateTime::date(1900, 1, 1)),
         db::Value(std::string(clave))});
    std::int32_t secuencia = 0;
    for (const auto& [columna, cuenta, modelo, total] :
         {std::tuple{"D", kGastosBancarios, "GASTOS", "1000"}, std::tuple{"D", kIvaCredito, "IVA", "210"},
          std::tuple{"H", kBancoPesos, "BANCO", "1210"}})
        insertar(
            c,
            "INSERT INTO IECTBASIENTODET (ASD_SUCURSAL, ASD_NUMEROASIENTOINT, ASD_NROSECUENCIA, ASD_COLUMNA, "
            "ASD_CUENTAFISICA, ASD_CLAVELOGICAMODELO, ASD_REFERENCIA, ASD_CODIGOMONEDA, ASD_TOTALMONEDA, "
            "ASD_CAMBIOMONEDA, ASD_TOTAL, ASD_CARATULA, ASD_NROIMPUTACION, ASD_NROLINEA) VALUES (?, ?, ?, ?, "
            "?, ?, ?, 1, ?, 1, ?, 0, 0, 0)",
            {uen, db::Value(asiento), db::Value(++secuencia), db::Value(columna), db::Value(cuenta),
             db::Value(modelo), referencia, db::Value(*db::Currency::parse(total)),
             db::Value(*db::Currency::parse(total))});
    // The branch's entry counter goes on after it.
    insertar(c,
             "UPDATE IESUCURSALESNUM SET SUN_VALOR = ? WHERE SUN_CODIGO = ? AND SUN_NUMERADOR = "
             "'NUMERADOR_ASIENTOS'",
             {db::Value(asiento), uen});
}

}  // namespace demo
