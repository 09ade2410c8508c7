// What saving a new cheque rejection takes on the demo.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

#include <cstdint>
#include <tuple>
#include <utility>

namespace demo {

namespace {

constexpr const char* kDeudoresRechazados = "00001000010000100047000010000000000";
constexpr const char* kAcreedoresRechazados = "00002000010000100047000010000000000";
constexpr const char* kComisionesRechazos = "00005000010000100049000010000000000";
// The ledger accounts of the notes' current accounts, apart from those the documents' lines may take.
constexpr const char* kCtaCteDebitosRechazos = "00001000010000100048000010000000000";
constexpr const char* kCtaCteCreditosRechazos = "00002000010000100048000010000000000";
// The deposit that took the cheque 11-40022010 (slip 7731) to the peso account.
constexpr std::int32_t kCaratulaDepositoCheque = 9151;

}  // namespace

// The rejection's journal entry: the model lines of "RECHA" for the rejected cheques' debtors and
// creditors, the bank on either side and the commission (on its own expense account); the central
// branch's peso accounts of both keys; the notes "MC.RZCDB" and "MC.RZCCR" on current accounts 17 and
// 18 of their own with ledger accounts of their own (the demo's grouping 1 names no account). The deposited
// cheque 11-40022010 names the deposit 1-9151 that took it to the bank, with its value line, so that deleting
// its rejection puts it back as deposited. After poblarEntradaRechazos and poblarContabilidadCanje.
void poblarGrabacionRechazos(db::Connection& c) {
    const db::Value uen(kUenCentral);
    cuentaContableSiFalta(c, kDeudoresRechazados, "Deudores por Cheques Rechazados");
    cuentaContableSiFalta(c, kAcreedoresRechazados, "Acreedores por Cheques Rechazados");
    cuentaContableSiFalta(c, kComisionesRechazos, "Comisiones por Cheques Rechazados");
    for (const auto& [clave, cuenta] : {std::pair{"DEUDORES_CHEQUES_RECHAZADOS", kDeudoresRechazados},
                                        std::pair{"ACREEDORES_CHEQUES_RECHAZADOS", kAcreedoresRechazados}})
        insertar(
            c,
            "INSERT INTO IEMONEDASCTAS (MOC_SUCURSAL, MOC_CODIGO, MOC_CLAVE, MOC_CUENTAFISICA) SELECT ?, 1, "
            "?, ? WHERE NOT EXISTS (SELECT 1 FROM IEMONEDASCTAS WHERE MOC_SUCURSAL = ? AND MOC_CODIGO = 1 "
            "AND "
            "MOC_CLAVE = ?)",
            {uen, db::Value(clave), db::Value(cuenta), uen, db::Value(clave)});
    for (const auto& [codigo, nombre, cuenta, nota] :
         {std::tuple{17, "Cheques Rechazados", kCtaCteDebitosRechazos, "RZCDB"},
          std::tuple{18, "Cheques Rechazados Entregados", kCtaCteCreditosRechazos, "RZCCR"}}) {
        cuentaContableSiFalta(c, cuenta, nombre);
        insertar(c,
                 "INSERT INTO IECTACTECODIGOS (CCC_TIPOENTIDAD, CCC_CODIGOCTACTE, CCC_DENOMINACION, "
                 "CCC_CUENTAFISICA, CCC_MONEDA) VALUES (1, ?, ?, ?, 1)",
                 {db::Value(std::int32_t{codigo}), db::Value(nombre), db::Value(cuenta)});
        insertar(c,
                 "UPDATE IETCOMPROBTCODIGO SET TCC_CODIGOCTACTE = ? WHERE TCC_TIPO = 'MC' AND TCC_CODIGO = ?",
                 {db::Value(std::int32_t{codigo}), db::Value(nota)});
    }
    const db::Value car(kCaratulaDepositoCheque);
    insertar(
        c,
        "INSERT INTO IECARATULAS (CAR_SUCURSAL, CAR_CARATULA, CAR_CLASEMOV, CAR_TIPCONCTACTE, "
        "CAR_CODCONCTACTE, CAR_CODDOCCONTABLE, CAR_GRUPOOPERADOR, CAR_CODIGOOPERADOR, CAR_CAJA, "
        "CAR_CODIGOENTIDAD, CAR_CODIGOCTACTE, CAR_NROEXTERNO, CAR_FECHAINGRESO, CAR_FECHAMOVIMIENTO, "
        "CAR_FECHABAJA, CAR_CAMBIO, CAR_REFERENCIA, CAR_ASIENTOINGRESO, CAR_NETOLOCAL) SELECT "
        "DOC_DEP_SUCURSAL, "
        "?, 15, 'MB', 'BD', 'DEPBA', 1, 1, 1, '11', '4417/21', '7731', DOC_DEP_FECHA, DOC_DEP_FECHA, "
        "'1900-01-01', 1, 'BD: 7731 CTA: 4417/21', 0, DOC_TOTAL FROM IEDOCUMENTOS WHERE DOC_CLASEVALOR = 2 "
        "AND DOC_EMISOR = '11' AND DOC_NUMERODOC = '40022010'",
        {car});
    insertar(
        c,
        "INSERT INTO IECARATULASVAL (VAL_SUCURSAL, VAL_CARATULA, VAL_NROLINEA, VAL_VALORINGEGR, "
        "VAL_CLASEVALOR, VAL_NUMERODOC, VAL_EMISOR, VAL_CODIGOMONEDA, VAL_TOTALMONEDA, VAL_CAMBIOMONEDA, "
        "VAL_TOTAL, VAL_CLEARING, VAL_FECHAVENCIMIENTO, TRA_OPERACION, TRA_SUCURSAL) SELECT "
        "DOC_DEP_SUCURSAL, ?, 1, 2, 2, DOC_NUMERODOC, DOC_EMISOR, 1, DOC_TOTAL, 1, DOC_TOTAL, 0, "
        "DOC_FECHAVENC, 'A', DOC_DEP_SUCURSAL FROM IEDOCUMENTOS WHERE DOC_CLASEVALOR = 2 AND DOC_EMISOR = "
        "'11' "
        "AND DOC_NUMERODOC = '40022010'",
        {car});
    insertar(
        c,
        "UPDATE IEDOCUMENTOS SET DOC_DEP_CARATULA = ? WHERE DOC_CLASEVALOR = 2 AND DOC_EMISOR = '11' AND "
        "DOC_NUMERODOC = '40022010'",
        {car});
    lineaModelo(c, "RECHA", "D", 2, "DEUDORES_CHEQUES_RECHAZADOS", 0, nullptr);
    lineaModelo(c, "RECHA", "H", 3, "ACREED_CHEQUES_RECHAZADOS", 0, nullptr);
    lineaModelo(c, "RECHA", "D", 4, "BANCO", 0, nullptr);
    lineaModelo(c, "RECHA", "H", 5, "BANCO", 0, nullptr);
    lineaModelo(c, "RECHA", "D", 6, "COMISION", 0, kComisionesRechazos);
}

}  // namespace demo
