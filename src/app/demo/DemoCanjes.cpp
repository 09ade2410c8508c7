// The demo's canje.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

// What a canje needs to be shown: the voucher type "CB" with its code "CJ" ("Canje Contable", class 16)
// on the accounting document "CANJE" of each branch; and a stored canje (carátula 1-60) of the
// supervisor's operator for account 1-1001, balanced at 250,000 pesos, with a line in each of its seven
// sections: 200,000 paid on the storage invoice FC FAC A 1-120, a debit of 50,000 to the account, the
// carrier's freight invoice 3-15872 (30,000 of it), 20,000 to the ledger (spread over an own farm), an
// income-tax withholding of 4,000, a cheque of 150,000 received and 46,000 in cash given. Its
// current-account movement of class 16 (the credit of 200,000 to the account) gets its journal entry
// from poblarAsientosComprobantes, so that the analytic query's "Consultar" and the journal entry's
// "Comprobante" open it. After poblarMovimientos, poblarComprobantesTerceros and poblarRecibos (the
// operator's desks).
void poblarCanjes(db::Connection& c) {
    tipoComprobanteCaja(c);
    for (std::int16_t uen : {kUenCentral, kUenSucursal})
        insertar(c,
                 "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, "
                 "CTD_SUBDIARIO, CTD_RESUMECUENTAS, CTD_AUTOMATICO, CTD_TIPOENTIDAD, CTD_CLASEMOV, "
                 "CTD_ORIGENSUCURSAL) VALUES (?, 'CANJE', 'Canjes', 1, 0, 1, 1, 16, 0)",
                 {db::Value(uen)});
    codigoComprobante(c, CodigoDemo{"CB", "CJ", "X", "Canje Contable", 16, "H", "CANJE"});
    const db::DateTime hoy = db::DateTime::now().dateOnly();
    const db::Value dia(db::DateTime::fromSerial(hoy.toSerial() - 2).dateOnly());
    const db::Value uen(kUenCentral);
    auto pesos = [](const char* t) { return db::Value(*db::Currency::parse(t)); };
    insertar(c,
             "INSERT INTO IECARATULAS (CAR_SUCURSAL, CAR_CARATULA, CAR_CLASEMOV, CAR_TIPCONCTACTE, "
             "CAR_CODCONCTACTE, CAR_CODDOCCONTABLE, CAR_NROEXTERNO, CAR_CAJA, CAR_GRUPOOPERADOR, "
             "CAR_CODIGOOPERADOR, CAR_MONEDA, CAR_CAMBIO, CAR_FECHAMOVIMIENTO, CAR_FECHAINGRESO, "
             "CAR_TIPOENTIDAD, CAR_CODIGOENTIDAD, CAR_NOMBREENTIDAD, CAR_DOMICILIO, CAR_CODPOSTAL, CAR_CUIT, "
             "CAR_AGRUPACIONCTACTE, CAR_REFERENCIA, CAR_DETALLE, CAR_CODIGOCTACTE, CAR_NETOLOCAL, "
             "CAR_FECHABAJA, CAR_EQUIPOINGRESO) VALUES (?, 60, 16, 'CB', 'CJ', 'CANJE', '60', 1, 1, 1, 1, 1, "
             "?, ?, 1, '000010000001001', 'Agropecuaria Los Aromos S.R.L.', 'Ruta 8', 371, '30700112256', 1, "
             "'Canje con Los Aromos', 'Compensación de almacenaje con fletes y valores', 100, ?, "
             "'1900-01-01', 'DEMO')",
             {uen, dia, dia, pesos("250000")});
    // The imputation lines: group, entity, voucher, side, amounts; the instalment paid comes from the
    // account's movement.
    insertar(
        c,
        "INSERT INTO IECARATULASIMPDET (IMD_SUCURSAL, IMD_CARATULA, IMD_NROIMPUTACION, IMD_GRUPOLINEA, "
        "IMD_TIPOENTIDAD, IMD_CODIGOENTIDAD, IMD_CODIGOCTACTE, IMD_TIPOCONCTACTE, IMD_CONCEPTOCTACTE, "
        "IMD_CLAVEMOVIMIENTO, IMD_AFECTACION, IMD_FECHAMOVIMIENTO, IMD_DIVISMOVIMIENTO, IMD_AGRUPACION, "
        "IMD_MONEDA, IMD_CAMBIO, IMD_DEUDAMONEDA, IMD_DEUDALOCAL, IMD_BRUTOMONEDA, IMD_BRUTOLOCAL, "
        "IMD_MONTODRRMONEDA, IMD_MONTODRR, IMD_NETOMONEDA, IMD_NETOLOCAL, IMD_REFERENCIA, TRA_OPERACION, "
        "TRA_SUCURSAL) SELECT ?, 60, 1, 1, DEU_TIPOENTIDAD, '000010000001001', DEU_CODIGOCTACTE, "
        "DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE, 'A000010000000120', 'D', DEU_FECHACBANTE, '00001', 1, 1, 1, "
        "1250000, 1250000, 200000, 200000, 1, 1250000, 200000, 200000, 'Secado y zarandeo', 'A', ? FROM "
        "IECTASCTES WHERE DEU_CODIGOMAE = 1001 AND DEU_TIPOCONCTACTE = 'FC' AND DEU_NUMEROCBANTE = 120 AND "
        "DEU_CUOTA = 1",
        {uen, uen});
    struct Linea {
        std::int32_t grupo;
        std::int16_t tipoEntidad;
        const char *entidad, *tipo, *codigo, *clave, *afectacion, *importe, *denominacion, *referencia;
    };
    for (const Linea& l : {
             Linea{100001, 1, "000010000001001", "FC", "FAC", "1", "D", "50000", "", "Débito por almacenaje"},
             Linea{200001, 0, "", "", "CB", kDiferenciasCambio, "D", "20000", "", "Gastos de campo"},
             Linea{300001, 1, "000010000001004", "CT", "FACPR", "000010000000001", "H", "30000",
                   "FC A 3-15872", "Fletes de cosecha"},
             Linea{400001, 0, "", "RJ", "G2784", "", "H", "4000", "Retención de Ganancias", ""},
         }) {
        const db::Value importe = pesos(l.importe);
        insertar(
            c,
            "INSERT INTO IECARATULASIMPDET (IMD_SUCURSAL, IMD_CARATULA, IMD_NROIMPUTACION, "
            "IMD_GRUPOLINEA, IMD_TIPOENTIDAD, IMD_CODIGOENTIDAD, IMD_TIPOCONCTACTE, IMD_CONCEPTOCTACTE, "
            "IMD_CLAVEMOVIMIENTO, IMD_AFECTACION, IMD_FECHAMOVIMIENTO, IMD_DIVISMOVIMIENTO, "
            "IMD_AGRUPACION, IMD_MONEDA, IMD_CAMBIO, IMD_DEUDAMONEDA, IMD_DEUDALOCAL, IMD_BRUTOMONEDA, "
            "IMD_BRUTOLOCAL, IMD_NETOMONEDA, IMD_NETOLOCAL, IMD_DENOMINACION, IMD_REFERENCIA, "
            "TRA_OPERACION, TRA_SUCURSAL) VALUES (?, 60, 1, ?, ?, ?, ?, ?, ?, ?, ?, '00001', 1, 1, 1, ?, "
            "?, ?, ?, ?, ?, ?, ?, 'A', ?)",
            {uen, db::Value(l.grupo), db::Value(l.tipoEntidad), db::Value(l.entidad), db::Value(l.tipo),
             db::Value(l.codigo), db::Value(l.clave), db::Value(l.afectacion), dia, importe, importe, importe,
             importe, importe, importe, db::Value(l.denominacion), db::Value(l.referencia), uen});
    }
    // The ledger line spread over the own farm of the account, as its distribution's internal voucher.
    insertar(c,
             "INSERT INTO IETERCEROSCOMEP (TEP_SUCURSAL, TEP_IDCOMPROBANTE, TEP_LINEA, TEP_TIPOCOMPROBANTE, "
             "TEP_CODIGOCOMPROBANTE, TEP_LETRACOMPROBANTE, TEP_SUCURSALCOMPROBANTE, TEP_NUMEROCOMPROBANTE, "
             "TEP_FECHA, TEP_NOMBRECUENTA, TEP_NOMBRECONCEPTO, TEP_IMPORTE, TEP_UEN, TEP_CUENTA, "
             "TEP_OBSERVACIONES, TEP_CODIGOUEN, TRA_OPERACION) VALUES (?, 60, 1, 'DI', 'DCA', 'I', 1, 1, ?, "
             "'Agropecuaria Los Aromos S.R.L.', 'Gastos de campo', ?, 1, 1001, 'Lote 4', ?, 'A')",
             {uen, dia, pesos("20000"), uen});
    // The values: a third party's cheque received (drawn on the issuer's account at its bank), cash
    // given.
    struct Valor {
        std::int16_t linea, ingresoEgreso, clase;
        const char *documento, *emisor, *cuenta, *total;
    };
    for (const Valor& v :
         {Valor{1, 1, 2, "00045120", "7", "4012-3045/7", "150000"}, Valor{2, 2, 1, "", "", "", "46000"}})
        insertar(
            c,
            "INSERT INTO IECARATULASVAL (VAL_SUCURSAL, VAL_CARATULA, VAL_NROLINEA, VAL_VALORINGEGR, "
            "VAL_CLASEVALOR, VAL_NUMERODOC, VAL_EMISOR, VAL_EMI_CODIGOCTACTE, VAL_FECHAEMISION, "
            "VAL_FECHAVENCIMIENTO, VAL_CLASEDOC, VAL_ORIGENDOC, VAL_ESTADODOC, VAL_CODIGOMONEDA, "
            "VAL_TOTALMONEDA, VAL_CAMBIOMONEDA, VAL_TOTAL, TRA_OPERACION, TRA_SUCURSAL) VALUES (?, 60, ?, ?, "
            "?, ?, ?, ?, ?, ?, 0, 0, 0, 1, ?, 1, ?, 'A', ?)",
            {uen, db::Value(v.linea), db::Value(v.ingresoEgreso), db::Value(v.clase), db::Value(v.documento),
             db::Value(v.emisor), *v.cuenta ? db::Value(v.cuenta) : db::Value(), dia, dia, pesos(v.total),
             pesos(v.total), uen});
    // The canje's credit to the account: its current-account movement of class 16.
    insertar(
        c,
        "INSERT INTO IECTASCTES (DEU_TIPOENTIDAD, DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_TIPOCONCTACTE, "
        "DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, DEU_FECHACBANTE, "
        "DEU_CUOTA, DEU_FECHADEUDA, DEU_AFECTACION, DEU_MONEDA, DEU_CAMBIO, DEU_IMPORTEMONEDA, "
        "DEU_IMPORTELOCAL, DEU_AGRUPACION, DEU_DETALLE, DEU_CODIGOCTACTE, DEU_SUCURSAL, DEU_CARATULA, "
        "TRA_OPERACION, TRA_SUCURSAL) VALUES (1, ?, 1001, 'CB', 'CJ', 'X', 1, 60, ?, 1, ?, 'H', 1, 1, ?, "
        "?, 1, 'Canje con Los Aromos', 100, ?, 60, 'A', ?)",
        {uen, dia, dia, pesos("200000"), pesos("200000"), uen, uen});
}

}  // namespace demo
