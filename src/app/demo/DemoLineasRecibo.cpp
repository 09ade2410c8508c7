// The stored lines of the demo's dollar receipt 318.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

#include <string>
#include <tuple>

namespace demo {

// The lines of the dollar receipt 318 (carátula 1-1, at 1100): the payment of 2,500 dollars on the first
// instalment of the seed sale FC FAC A 1-125 (its debt of 5,000 dollars recorded at 1072), the exchange
// difference of 10 dollars it collects on the ledger, a gross-income withholding line (group 1 at 0.25 %:
// 6,875 pesos, which the receipt's totals add to what the values cover) and the values that cover the
// three (2,767,875 pesos): 500 dollars in cash, the
// third parties' cheques that the receipt brought into the portfolio (the dollar one sent on to the
// collections desk and the two peso ones the treasury desk holds), a deposit into the peso bank account,
// a Cabal card coupon and a compensation on the suppliers' account. So the analytic query's
// drill-down shows every tab with rows and every value dialog opens from one. After poblarRecibos and
// poblarChequesCartera.
void poblarLineasRecibo(db::Connection& c) {
    const db::Value uen(kUenCentral);
    insertar(
        c,
        "INSERT INTO IECARATULASIMPDET (IMD_SUCURSAL, IMD_CARATULA, IMD_NROIMPUTACION, IMD_GRUPOLINEA, "
        "IMD_TIPOENTIDAD, IMD_CODIGOENTIDAD, IMD_CODIGOCTACTE, IMD_TIPOCONCTACTE, IMD_CONCEPTOCTACTE, "
        "IMD_CLAVEMOVIMIENTO, IMD_AFECTACION, IMD_FECHAMOVIMIENTO, IMD_DIVISMOVIMIENTO, IMD_AGRUPACION, "
        "IMD_AUXILIAR, IMD_MONEDA, IMD_CAMBIO, IMD_DEUDAMONEDA, IMD_DEUDALOCAL, IMD_BRUTOMONEDA, "
        "IMD_BRUTOLOCAL, IMD_MONTODRRMONEDA, IMD_MONTODRR, IMD_NETOMONEDA, IMD_NETOLOCAL, IMD_REFERENCIA, "
        "TRA_OPERACION, TRA_SUCURSAL) SELECT ?, 1, 1, 1, DEU_TIPOENTIDAD, '000010000001002', "
        "DEU_CODIGOCTACTE, DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE, 'A000010000000125', 'D', DEU_FECHACBANTE, "
        "'00001', 1, 0, 2, 1100, 5000, 5360000, 2500, 2750000, 1072, 5360000, 2500, 2750000, "
        "'Venta de semilla', 'A', ? FROM IECTASCTES WHERE DEU_CODIGOMAE = 1002 AND DEU_TIPOCONCTACTE = "
        "'FC' AND DEU_NUMEROCBANTE = 125 AND DEU_CUOTA = 1",
        {uen, uen});
    insertar(c,
             "INSERT INTO IECARATULASIMPDET (IMD_SUCURSAL, IMD_CARATULA, IMD_NROIMPUTACION, IMD_GRUPOLINEA, "
             "IMD_CONCEPTOCTACTE, IMD_CLAVEMOVIMIENTO, IMD_AFECTACION, IMD_MONEDA, IMD_CAMBIO, "
             "IMD_NETOMONEDA, IMD_NETOLOCAL, IMD_REFERENCIA, TRA_OPERACION, TRA_SUCURSAL) VALUES (?, 1, 1, "
             "200001, 'CB', ?, 'H', 2, 1100, 10, 11000, 'Diferencia de cambio cobrada', 'A', ?)",
             {uen, db::Value(kDiferenciasCambio), uen});
    insertar(c,
             "INSERT INTO IECARATULASIMPDET (IMD_SUCURSAL, IMD_CARATULA, IMD_NROIMPUTACION, IMD_GRUPOLINEA, "
             "IMD_TIPOCONCTACTE, IMD_CONCEPTOCTACTE, IMD_CONCEPTORETEN, IMD_TIPODRR, IMD_PORCDRR, "
             "IMD_AFECTACION, IMD_MONEDA, IMD_CAMBIO, IMD_BRUTOMONEDA, IMD_NETOMONEDA, IMD_BRUTOLOCAL, "
             "IMD_NETOLOCAL, TRA_OPERACION, TRA_SUCURSAL) VALUES (?, 1, 1, 400001, 'RB', 'B4396', 1, 'R', 0, "
             "'H', 1, 1, 2750000, 6875, 2750000, 6875, 'A', ?)",
             {uen, uen});
    // One value line: class, document, issuer, issuer's account, receiver, receiver's account, document
    // kind, origin and state, card number, ledger account, currency, amount in it, rate and pesos; the
    // dates are the receipt's (a cheque's, its own).
    struct Valor {
        std::int16_t linea, clase;
        const char *documento, *emisor, *cuentaEmisor, *receptor, *cuentaReceptor;
        std::int16_t claseDoc, origenDoc, estadoDoc;
        const char *tarjeta, *cuenta, *observacion;
        std::int16_t moneda;
        const char *totalMoneda, *cambio, *total;
    };
    for (const Valor& v : {
             Valor{1, 1, "", "", "", "", "", 0, 0, 0, "", "", "", 2, "500", "1100", "550000"},
             Valor{3, 3, "5521", "", "", "11", "4417/21", 0, 0, 0, "", "", "Boleta de depósito", 1, "550000",
                   "1", "550000"},
             Valor{4, 4, "000123", "2", "", "", "", 0, 0, 0, "4507990000004905", "", "", 1, "550000", "1",
                   "550000"},
             Valor{5, 8, "", "", "", "", "", 0, 0, 0, "", kProveedores, "Compensación con proveedor", 1,
                   "17875", "1", "17875"},
         })
        insertar(
            c,
            "INSERT INTO IECARATULASVAL (VAL_SUCURSAL, VAL_CARATULA, VAL_NROLINEA, VAL_VALORINGEGR, "
            "VAL_CLASEVALOR, VAL_NUMERODOC, VAL_EMISOR, VAL_EMI_CODIGOCTACTE, VAL_RECEPTOR, "
            "VAL_REC_CODIGOCTACTE, VAL_FECHAEMISION, VAL_FECHAVENCIMIENTO, VAL_CLASEDOC, VAL_ORIGENDOC, "
            "VAL_ESTADODOC, VAL_NUMEROTARJETA, VAL_CUENTAFISICA, VAL_OBSERVACION, VAL_CODIGOMONEDA, "
            "VAL_TOTALMONEDA, VAL_CAMBIOMONEDA, VAL_TOTAL, TRA_OPERACION, TRA_SUCURSAL) SELECT CAR_SUCURSAL, "
            "CAR_CARATULA, ?, 1, ?, ?, ?, ?, ?, ?, CAR_FECHAMOVIMIENTO, CAR_FECHAMOVIMIENTO, ?, ?, ?, ?, ?, "
            "?, "
            "?, ?, ?, ?, 'A', CAR_SUCURSAL FROM IECARATULAS WHERE CAR_SUCURSAL = ? AND CAR_CARATULA = 1",
            {db::Value(v.linea), db::Value(v.clase), db::Value(v.documento), db::Value(v.emisor),
             db::Value(v.cuentaEmisor), db::Value(v.receptor), db::Value(v.cuentaReceptor),
             db::Value(v.claseDoc), db::Value(v.origenDoc), db::Value(v.estadoDoc), db::Value(v.tarjeta),
             db::Value(v.cuenta), db::Value(v.observacion), db::Value(v.moneda),
             db::Value(*db::Currency::parse(v.totalMoneda)), db::Value(*db::Currency::parse(v.cambio)),
             db::Value(*db::Currency::parse(v.total)), uen});
    // The cheques in the portfolio as the receipt brought them in: each names it as the document it came
    // in by, so its deletion finds them.
    for (const auto& [linea, emisor, numero] :
         {std::tuple{2, "7", "00031416"}, std::tuple{6, "7", "00012345"}, std::tuple{7, "7", "00012398"}})
        insertar(
            c,
            "INSERT INTO IECARATULASVAL (VAL_SUCURSAL, VAL_CARATULA, VAL_NROLINEA, VAL_VALORINGEGR, "
            "VAL_CLASEVALOR, VAL_NUMERODOC, VAL_EMISOR, VAL_EMI_CODIGOCTACTE, VAL_FECHAEMISION, "
            "VAL_FECHAVENCIMIENTO, VAL_CLASEDOC, VAL_ORIGENDOC, VAL_ESTADODOC, VAL_ENTREGADO, "
            "VAL_CODIGOMONEDA, "
            "VAL_TOTALMONEDA, VAL_CAMBIOMONEDA, VAL_TOTAL, VAL_CUIT, TRA_OPERACION, TRA_SUCURSAL) SELECT ?, "
            "1, "
            "?, 1, DOC_CLASEVALOR, DOC_NUMERODOC, DOC_EMISOR, DOC_CODIGOCTACTE, DOC_FECHAEMISION, "
            "DOC_FECHAVENC, "
            "DOC_CLASEDOC, "
            "DOC_ORIGENDOC, 0, DOC_ING_ENTREGADOPOR, DOC_CODIGOMONEDA, DOC_TOTALMONEDA, DOC_CAMBIOMONEDA, "
            "DOC_TOTAL, DOC_CUIT, 'A', ? FROM IEDOCUMENTOS WHERE DOC_CLASEVALOR = 2 AND DOC_EMISOR = ? AND "
            "DOC_NUMERODOC = ? AND DOC_ING_SUCURSAL = ? AND DOC_ING_CARATULA = 1",
            {uen, db::Value(std::int16_t(linea)), uen, db::Value(emisor), db::Value(numero), uen});
}

// The certificate of the demo receipt's withholding in the register of withholdings (its monthly row,
// certificate 1 of the central UEN, whose numerator goes on from it). After poblarLineasRecibo and
// poblarRetenciones.
void poblarCertificadoRecibo(db::Connection& c) {
    certificadoCaratula(c, {1, 1002, "RB", "B4396", "2750000", "0.25", 1, "6875"});
}

}  // namespace demo
