// The demo's rows for a receipt's journal entry: the lines of the receipts' model and the cash desks'
// ledger accounts.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

namespace {
constexpr const char* kCaja = "00001000010000100001000010000000000";
}  // namespace

// The receipts' document "RECIB" of the central branch takes each line a receipt passes: the values on
// the debit side (the cash desk's account when the value names none), the current account on either
// side (the debtors' account when the grouping names none), the exchange difference of a value, the
// typed ledger lines on their own account and the withholdings suffered on the credit side. The central
// branch's desks keep cash, cheques and cards on the cash account, in pesos and in dollars. After
// poblarAsientos and poblarChequesCartera.
void poblarAsientoRecibo(db::Connection& c) {
    struct Linea {
        const char* columna;
        const char* clave;
        const char* cuenta;
    };
    const Linea lineas[] = {{"D", "VALORES", kCaja},
                            {"D", "DIFERENCIA_COTIZACION", kDiferenciasCambio},
                            {"D", "CUENTA_CORRIENTE", kDeudores},
                            {"D", "CONTABILIDAD", nullptr},
                            {"H", "CUENTA_CORRIENTE", kDeudores},
                            {"H", "DIFERENCIA_COTIZACION", kDiferenciasCambio},
                            {"H", "CONTABILIDAD", nullptr},
                            {"H", "RETENCION_B4396", kPercIibbSufridas},
                            {"H", "RETENCION_G2784", kPercIibbSufridas},
                            {"H", "RETENCION_I18", kPercIvaSufridas}};
    std::int16_t debe = 1, haber = 1;  // after the model's DEBE and HABER lines
    for (const Linea& l : lineas)
        lineaModelo(c, "RECIB", l.columna, *l.columna == 'D' ? ++debe : ++haber, l.clave, 0, l.cuenta);
    for (const char* clave :
         {"CAJA_EFECTIVO", "CAJA_CHEQUE_NORMAL_TERCEROS", "CAJA_CHEQUE_DIFERIDO_TERCEROS", "CAJA_TARJETA"})
        insertar(c,
                 "INSERT INTO IECAJASCTAS (CAC_SUCURSAL, CAC_CAJA, CAC_MONEDA, CAC_CLAVE, CAC_CUENTAFISICA) "
                 "SELECT CAJ_SUCURSAL, CAJ_CODIGO, MON_CODIGO, ?, ? FROM IECAJAS, IEMONEDAS WHERE "
                 "CAJ_SUCURSAL = ?",
                 {db::Value(clave), db::Value(kCaja), db::Value(kUenCentral)});
}

}  // namespace demo
