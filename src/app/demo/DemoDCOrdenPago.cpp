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

    // The sundry bill, numbered on the branch's "CT" book after what is stored.
    const db::DateTime hoy = db::DateTime::now().dateOnly();
    comprobanteVarios(c, ComprobanteVarios{2, 431, "Herrería Los Álamos", "Bv. Oroño 1450", "20224446668",
                                           "Reparación de portón", 1, "1", "35000",
                                           db::DateTime::fromSerial(hoy.toSerial() - 10).dateOnly(),
                                           db::DateTime::fromSerial(hoy.toSerial() + 20).dateOnly()});
}

}  // namespace demo
