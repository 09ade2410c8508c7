// The demo's rows for a new payment order's D/C and sundry grids: the notes a payment order raises on a
// supplier's account, the ledger lines it posts by concept or on the bank, and a sundry bill still to pay.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

#include <cstdint>

namespace demo {

namespace {
constexpr const char* kRecuperoGastos = "00004000010000100031000010000000000";
constexpr const char* kInteresesPagados = "00005000010000100031000010000000000";
}  // namespace

// The voucher type "DP" with a debit note ("ND", a charge to the supplier) and a credit note ("NC",
// interest the supplier charges) of accounts, of origin 2 as the notes' lookup offers them, each with its
// ledger account and the suppliers' current-account code, for the "D/C Cta. Cte." tab; the payment
// orders' document "ORDPA" of the central branch taking lines by concept (group 7 only) and by account,
// bank accounts with their bank movement, appended and deleted rows, with the concept 07-5 ("Gastos
// bancarios") of the central branch; and a sundry repair bill (letter C, 35,000 pesos) of a payee without
// an account, with its one instalment open, for the "Varios" tab. After poblarOrdenesPago and
// poblarDCRecibo (the peso bank account imputable from a cash desk).
void poblarDCOrdenPago(db::Connection& c) {
    const db::Value uen(kUenCentral);
    insertar(c,
             "INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION, TCB_TIPOENTIDAD) VALUES ('DP', 'Débitos y "
             "Créditos de Pagos', 1)",
             {});
    cuentaContableSiFalta(c, kRecuperoGastos, "Recupero de Gastos de Proveedores");
    cuentaContableSiFalta(c, kInteresesPagados, "Intereses Pagados a Proveedores");
    notaDC(c, "DP", "ND", "Nota de Débito a Proveedores", 3, "D", kRecuperoGastos);
    notaDC(c, "DP", "NC", "Nota de Crédito de Proveedores", 2, "H", kInteresesPagados);
    // Offered by the notes' lookup (origin 2), on the suppliers' current account.
    insertar(c, "UPDATE IETCOMPROBTCODIGO SET TCC_TCB_ORIGEN = 2, TCC_CODIGOCTACTE = 3 WHERE TCC_TIPO = 'DP'",
             {});
    insertar(
        c,
        "UPDATE IECTBDOCCONTABLES SET CTD_CTB_TE_AGREGARFILAS = 1, CTD_CTB_TE_BORRARFILAS = 1, "
        "CTD_CTB_TE_GRUPOS = 1, CTD_CTB_TE_CUENTAS = 1, CTD_CTB_TE_CUENTASBANC = 1, "
        "CTD_CTB_TE_CONCILBANC = 1, CTD_CTB_TE_REPCUENTAS = 1 WHERE CTD_SUCURSAL = ? AND CTD_DOCCONTABLE = "
        "'ORDPA'",
        {uen});
    insertar(c, "INSERT INTO IECONCONTABLESGRU (GCT_CODIGO, GCT_DENOMINACION) VALUES (7, 'Gastos de Pagos')",
             {});
    insertar(c,
             "INSERT INTO IECTBDOCCONTABLESGRU (CTG_SUCURSAL, CTG_DOCCONTABLE, CTG_TABLACONTABLE, "
             "CTG_GRUPOCONCEPTOS) VALUES (?, 'ORDPA', 1, 7)",
             {uen});
    insertar(c,
             "INSERT INTO IECONCONTABLES (CCT_SUCURSAL, CCT_GRUPOCONTABLE, CCT_CODIGO, CCT_DENOMINACION, "
             "CCT_FECHABAJA) VALUES (?, 7, 5, 'Gastos bancarios', ?)",
             {uen, db::Value(db::DateTime::date(1900, 1, 1))});

    // The sundry bill, numbered on the branch's "CT" book after what is stored, and its instalment: a
    // sundry payee has no account, so its instalment names the voucher by branch and id.
    const std::int32_t id = siguienteComprobanteTerceros(c, kUenCentral);
    const db::DateTime hoy = db::DateTime::now().dateOnly();
    const db::Value emision(db::DateTime::fromSerial(hoy.toSerial() - 10).dateOnly()),
        vence(db::DateTime::fromSerial(hoy.toSerial() + 20).dateOnly());
    const db::Value total(*db::Currency::parse("35000"));
    insertar(
        c,
        "INSERT INTO IETERCEROSCOM (TCE_SUCURSAL, TCE_IDCOMPROBANTE, TCE_TIPOENTIDAD, TCE_CODIGOENTIDAD, "
        "TCE_CLASEMOV, TCE_LETRA, TCE_PUNTOVENTA, TCE_COMPROBANTE, TCE_FECHAEMISION, TCE_FECHAINGRESO, "
        "TCE_FECHABAJA, TCE_FECHAVENC, TCE_CODDOCCONTABLE, TCE_ASIENTOINGRESO, TCE_CODIGOCTACTE, "
        "TCE_TIPOCONCTACTE, TCE_CONCEPTOCTACTE, TCE_NOMBREENTIDAD, TCE_DOMICILIO, TCE_CODIGOIVA, TCE_CUIT, "
        "TCE_REFERENCIA, TCE_MONEDA, TCE_CAMBIO, TCE_SUBTOTALLOCAL, TCE_NETOLOCAL, TCE_IVALOCAL, "
        "TCE_TOTALMONEDA, TCE_TOTALLOCAL, TCE_ANIOMESIVA, TRA_SUCURSAL, TRA_OPERACION) SELECT ?, ?, "
        "PAR_ENT_VARIOS, '000000000000000', 1, 'C', 2, 431, ?, ?, ?, ?, 'FACPR', 0, '3', 'CT', 'FACPR', "
        "'Herrería Los Álamos', 'Bv. Oroño 1450', 2, '20224446668', 'Reparación de portón', 1, 1, ?, ?, 0, "
        "?, ?, ?, ?, 'A' FROM IEPARAMETROS WHERE PAR_REGISTRO = 1",
        {uen, db::Value(id), emision, emision, db::Value(db::DateTime::date(1900, 1, 1)), vence, total, total,
         total, total, db::Value(hoy.yyyymmdd().substr(0, 6)), uen});
    insertar(c,
             "INSERT INTO IECTASCTES (DEU_TIPOENTIDAD, DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_TIPOCONCTACTE, "
             "DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, DEU_FECHACBANTE, "
             "DEU_CUOTA, DEU_FECHADEUDA, DEU_AFECTACION, DEU_MONEDA, DEU_CAMBIO, DEU_IMPORTEMONEDA, "
             "DEU_IMPORTELOCAL, DEU_AGRUPACION, DEU_DETALLE, DEU_CODIGOCTACTE, DEU_SUCURSAL, DEU_CARATULA, "
             "DEU_CLASEMOV, TRA_OPERACION, TRA_SUCURSAL) SELECT PAR_ENT_VARIOS, 0, 0, 'CT', 'FACPR', 'C', ?, "
             "?, ?, "
             "1, ?, 'H', 1, 1, ?, ?, 1, 'Reparación de portón', 3, ?, 0, 1, 'A', ? FROM IEPARAMETROS WHERE "
             "PAR_REGISTRO = 1",
             {uen, db::Value(id), emision, vence, total, total, uen, uen});
}

}  // namespace demo
