// The demo's rows for a new receipt's D/C grids: the notes a receipt raises on an account and the
// ledger lines it posts straight to the books.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

namespace {
constexpr const char* kBancoPesos = "00001000010000100002000010000000000";
constexpr const char* kIntereses = "00004000010000100007000010000000000";
constexpr const char* kBonificaciones = "00005000010000100007000010000000000";
}  // namespace

// The voucher type "DR" with a debit note ("NDCOB", interest for late payment) and a credit note
// ("NCCOB", a discount granted) of accounts, each with its ledger account, for the "D/C Cta. Cte." tab;
// the receipts' document "RECIB" of the central branch taking lines by concept and by account,
// appended and deleted rows, bank accounts with their bank movement, and one account on each side;
// the peso bank account imputable from a cash desk, so that a ledger line on it opens the bank
// movement's dialog; and the concept 01-10 ("Gastos de cobranza") of the central branch, live (the
// empty date 1900-01-01 as its end). After
// poblarRecibos, poblarBancos and poblarComprobantesBancarios.
void poblarDCRecibo(db::Connection& c) {
    insertar(c,
             "INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION, TCB_TIPOENTIDAD) VALUES ('DR', 'Débitos y "
             "Créditos de Cobranza', 1)",
             {});
    cuentaContableSiFalta(c, kIntereses, "Intereses por Mora Cobrados");
    cuentaContableSiFalta(c, kBonificaciones, "Bonificaciones Otorgadas");
    notaDC(c, "DR", "NDCOB", "Nota de Débito Intereses", 3, "D", kIntereses);
    notaDC(c, "DR", "NCCOB", "Nota de Crédito Bonificación", 2, "H", kBonificaciones);
    insertar(
        c,
        "UPDATE IECTBDOCCONTABLES SET CTD_CTB_TE_AGREGARFILAS = 1, CTD_CTB_TE_BORRARFILAS = 1, "
        "CTD_CTB_TE_GRUPOS = 1, CTD_CTB_TE_CUENTAS = 1, CTD_CTB_TE_CUENTASBANC = 1, "
        "CTD_CTB_TE_CONCILBANC = 1, CTD_CTB_TE_REPCUENTAS = 1 WHERE CTD_SUCURSAL = ? AND CTD_DOCCONTABLE = "
        "'RECIB'",
        {db::Value(kUenCentral)});
    insertar(c, "UPDATE IECTBPLANCUENTAS SET CTA_IMPUTCAJA = 1 WHERE CTA_CODIGOCUENTA = ?",
             {db::Value(kBancoPesos)});
    insertar(
        c,
        "INSERT INTO IECONCONTABLESGRU (GCT_CODIGO, GCT_DENOMINACION) SELECT 1, 'Gastos' WHERE NOT EXISTS "
        "(SELECT 1 FROM IECONCONTABLESGRU WHERE GCT_CODIGO = 1)",
        {});
    insertar(c,
             "INSERT INTO IECONCONTABLES (CCT_SUCURSAL, CCT_GRUPOCONTABLE, CCT_CODIGO, CCT_DENOMINACION, "
             "CCT_FECHABAJA) VALUES (?, 1, 10, 'Gastos de cobranza', ?)",
             {db::Value(kUenCentral), db::Value(db::DateTime::date(1900, 1, 1))});
}

}  // namespace demo
