// The demo's value transfers: the voucher codes of class 36 with their accounting document and value
// classes, and the two stored transfers of the portfolio cheques with their lines and journal entries.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace demo {

namespace {

constexpr const char* kCaja = "00001000010000100001000010000000000";
constexpr const char* kValoresTransito = "00001000010000100006000010000000000";

}  // namespace

// The voucher type "CB" with its codes of class 36: "ENVAL" sends cheques and coupons of the cash desk to
// transit, "RCVAL" takes values in transit into a desk; both post on the document "TRANS". The transfers
// 1-2 (the dollar receipt's cheque sent from the treasury desk) and 1-3 (received at the collections desk
// with the two peso cheques that desk holds), of
// the supervisor's operator, become such transfers with their value line, their accounting line on
// "Valores en Tránsito" and their journal entry, so that the journal entry's "Comprobante" and the cheque
// record's transits open them. After poblarChequesCartera and poblarAsientos, before
// poblarAsientosComprobantes (whose numbering follows these entries).
void poblarTransferencias(db::Connection& c) {
    const db::Value uen(kUenCentral);
    tipoComprobanteCaja(c);
    insertar(
        c,
        "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, CTD_SUBDIARIO, "
        "CTD_RESUMECUENTAS, CTD_AUTOMATICO, CTD_TIPOENTIDAD, CTD_CLASEMOV, CTD_ORIGENSUCURSAL) VALUES (?, "
        "'TRANS', 'Transferencias de Valores', 1, 0, 1, 0, 36, 0)",
        {uen});
    for (const auto& [columna, clave] : {std::pair{"D", "DEBE"}, std::pair{"H", "HABER"}})
        lineaModelo(c, "TRANS", columna, 1, clave, 0, nullptr);
    cuentaContableSiFalta(c, kValoresTransito, "Valores en Tránsito");
    struct Codigo {
        const char* codigo;
        const char* nombre;
        std::int16_t tablaValores;  // 1 incoming, 2 outgoing
    };
    for (const Codigo& k :
         {Codigo{"ENVAL", "Envío de Valores", 2}, Codigo{"RCVAL", "Recepción de Valores", 1}}) {
        insertar(c,
                 "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_CLASEMOV, "
                 "TCC_DOCCONTABLE, TCC_CANTIDADRENGLONES, TCC_MONEDA) VALUES ('CB', ?, ?, 36, 'TRANS', 1, 1)",
                 {db::Value(k.codigo), db::Value(k.nombre)});
        insertar(
            c,
            "INSERT INTO IETCOMPROBTCODIGOSUC (CCO_TIPO, CCO_CODIGO, CCO_SUCURSAL, CCO_DOCCONTABLE) VALUES "
            "('CB', ?, ?, 'TRANS')",
            {db::Value(k.codigo), uen});
        for (std::int16_t clase : {2, 11, 12})
            insertar(
                c,
                "INSERT INTO IETCOMPROBTCODIGOVAL (CCV_TIPO, CCV_CODIGO, CCV_TABLAVALORES, CCV_CLASEVALOR, "
                "CCV_CODIGOMONEDA) VALUES ('CB', ?, ?, ?, 1)",
                {db::Value(k.codigo), db::Value(k.tablaValores), db::Value(clase)});
    }
    std::int32_t asiento =
        c.scalar("SELECT COALESCE(MAX(ASE_NUMEROASIENTOINT), 0) FROM IECTBASIENTO WHERE ASE_SUCURSAL = ?",
                 {uen})
            .toInt32Or(0);
    struct Transferencia {
        std::int32_t caratula;
        const char* codigo;
        std::int16_t sentido;  // the value line's direction
        const char *ladoTransito, *referencia;
        // The third parties' cheques it moves: the reception also takes in the two cheques the
        // collections desk holds, which came in by it (poblarChequesCartera).
        std::vector<std::pair<const char*, const char*>> cheques;
    };
    const std::pair<const char*, const char*> enviado{"7", "00031416"};
    for (const Transferencia& t : {Transferencia{2, "ENVAL", 2, "D", "Envío a Cobranzas", {enviado}},
                                   Transferencia{3,
                                                 "RCVAL",
                                                 1,
                                                 "H",
                                                 "Recepción en Cobranzas",
                                                 {enviado, {"11", "40021877"}, {"11", "40021902"}}}}) {
        ++asiento;
        const db::Value car(t.caratula);
        // Its totals, accounting line and entry are what its values add up to.
        db::Currency suma;
        for (const auto& [emisor, numero] : t.cheques)
            suma = suma + c.scalar(
                               "SELECT DOC_TOTAL FROM IEDOCUMENTOS WHERE DOC_CLASEVALOR = 2 AND DOC_EMISOR = "
                               "? AND DOC_NUMERODOC = ?",
                               {db::Value(emisor), db::Value(numero)})
                              .toCurrency();
        const db::Value total(suma);
        insertar(
            c,
            "UPDATE IECARATULAS SET CAR_TIPCONCTACTE = 'CB', CAR_CODCONCTACTE = ?, CAR_CODDOCCONTABLE = "
            "'TRANS', CAR_GRUPOOPERADOR = 1, CAR_CODIGOOPERADOR = 1, CAR_FECHAINGRESO = CAR_FECHAMOVIMIENTO, "
            "CAR_REFERENCIA = ?, CAR_ASIENTOINGRESO = ?, CAR_NETOLOCAL = ? WHERE CAR_SUCURSAL = ? AND "
            "CAR_CARATULA = ?",
            {db::Value(t.codigo), db::Value(t.referencia), db::Value(asiento), total, uen, car});
        std::int16_t linea = 0;
        for (const auto& [emisor, numero] : t.cheques)
            insertar(
                c,
                "INSERT INTO IECARATULASVAL (VAL_SUCURSAL, VAL_CARATULA, VAL_NROLINEA, VAL_VALORINGEGR, "
                "VAL_CLASEVALOR, VAL_NUMERODOC, VAL_EMISOR, VAL_EMI_CODIGOCTACTE, VAL_FECHAEMISION, "
                "VAL_FECHAVENCIMIENTO, "
                "VAL_CLASEDOC, VAL_ORIGENDOC, VAL_ESTADODOC, VAL_ENTREGADO, VAL_CODIGOMONEDA, "
                "VAL_TOTALMONEDA, "
                "VAL_CAMBIOMONEDA, VAL_TOTAL, VAL_CUIT, TRA_OPERACION, TRA_SUCURSAL) SELECT ?, ?, ?, ?, "
                "DOC_CLASEVALOR, DOC_NUMERODOC, DOC_EMISOR, DOC_CODIGOCTACTE, DOC_FECHAEMISION, "
                "DOC_FECHAVENC, "
                "DOC_CLASEDOC, "
                "DOC_ORIGENDOC, 1, DOC_ING_ENTREGADOPOR, DOC_CODIGOMONEDA, DOC_TOTALMONEDA, "
                "DOC_CAMBIOMONEDA, "
                "DOC_TOTAL, DOC_CUIT, 'A', ? FROM IEDOCUMENTOS WHERE DOC_CLASEVALOR = 2 AND DOC_EMISOR = ? "
                "AND "
                "DOC_NUMERODOC = ?",
                {uen, car, db::Value(++linea), db::Value(t.sentido), uen, db::Value(emisor),
                 db::Value(numero)});
        insertar(
            c,
            "INSERT INTO IECARATULASIMPDET (IMD_SUCURSAL, IMD_CARATULA, IMD_NROIMPUTACION, IMD_GRUPOLINEA, "
            "IMD_CONCEPTOCTACTE, IMD_CLAVEMOVIMIENTO, IMD_AFECTACION, IMD_MONEDA, IMD_CAMBIO, "
            "IMD_NETOMONEDA, IMD_NETOLOCAL, IMD_REFERENCIA, TRA_OPERACION, TRA_SUCURSAL) VALUES (?, ?, 1, "
            "200001, 'CB', ?, ?, 1, 1, ?, ?, ?, 'A', ?)",
            {uen, car, db::Value(kValoresTransito), db::Value(t.ladoTransito), total, total,
             db::Value(t.referencia), uen});
        insertar(
            c,
            "INSERT INTO IECTBASIENTO (ASE_SUCURSAL, ASE_NUMEROASIENTOINT, ASE_FECHA, ASE_NUMEROASIENTOEXT, "
            "ASE_CARATULA, ASE_NROIMPUTACION, ASE_TIPOENTIDAD, ASE_DOCCONTABLE, ASE_REFERENCIA, ASE_IMPORTE, "
            "ASE_TIPOASIENTO, ASE_SUBDIARIO, ASE_FECHACARGA, ASE_FECHABAJA, ASE_CLASEMOV, ASE_TIPOCONCTACTE, "
            "ASE_CONCEPTOCTACTE) SELECT CAR_SUCURSAL, ?, CAR_FECHAMOVIMIENTO, 0, CAR_CARATULA, 1, 0, "
            "'TRANS', ?, ?, 1, 1, CAR_FECHAMOVIMIENTO, ?, 36, 'CB', ? FROM IECARATULAS WHERE "
            "CAR_SUCURSAL = ? AND CAR_CARATULA = ?",
            {db::Value(asiento), db::Value(t.referencia), total, db::Value(db::DateTime::date(1900, 1, 1)),
             db::Value(t.codigo), uen, car});
        const bool sale = *t.ladoTransito == 'D';
        std::int32_t secuencia = 0;
        for (const auto& [columna, cuenta] : {std::pair{"D", sale ? kValoresTransito : kCaja},
                                              std::pair{"H", sale ? kCaja : kValoresTransito}})
            insertar(
                c,
                "INSERT INTO IECTBASIENTODET (ASD_SUCURSAL, ASD_NUMEROASIENTOINT, ASD_NROSECUENCIA, "
                "ASD_COLUMNA, ASD_CUENTAFISICA, ASD_CLAVELOGICAMODELO, ASD_REFERENCIA, ASD_CODIGOMONEDA, "
                "ASD_TOTALMONEDA, ASD_CAMBIOMONEDA, ASD_TOTAL, ASD_CARATULA, ASD_NROIMPUTACION, "
                "ASD_NROLINEA) VALUES (?, ?, ?, ?, ?, ?, ?, 1, ?, 1, ?, ?, 1, 0)",
                {uen, db::Value(asiento), db::Value(++secuencia), db::Value(columna), db::Value(cuenta),
                 db::Value(*columna == 'D' ? "DEBE" : "HABER"), db::Value(t.referencia), total, total, car});
    }
}

}  // namespace demo
