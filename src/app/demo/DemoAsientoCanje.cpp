// The demo's rows for a canje's journal entry: the lines of the canjes' model.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

namespace {
constexpr const char* kCaja = "00001000010000100001000010000000000";
constexpr const char* kAcreedoresVarios = "00002000010000100001000020000000000";
}  // namespace

// The canjes' document "CANJE" of the central branch takes each line a canje passes, on either side: the
// values (the cash desk's or the bank account's ledger account; the cash account when the value names
// none) with their exchange difference, the current account (the debtors' account when the grouping
// names none), the typed ledger lines on their own account and the sundry vouchers on the sundry
// creditors' account; the withholdings on the credit side, as the receipts suffer them. After
// poblarAsientoOrdenPago (its accounts).
void poblarAsientoCanje(db::Connection& c) {
    struct Linea {
        const char* clave;
        const char* cuenta;
    };
    const Linea ambos[] = {{"VALORES", kCaja},
                           {"DIFERENCIA_COTIZACION", kDiferenciasCambio},
                           {"CUENTA_CORRIENTE", kDeudores},
                           {"CONTABILIDAD", nullptr},
                           {"FACTURAS_A_PAGAR", kAcreedoresVarios}};
    std::int16_t debe = 0, haber = 0;
    for (const Linea& l : ambos) {
        lineaModelo(c, "CANJE", "D", ++debe, l.clave, 0, l.cuenta);
        lineaModelo(c, "CANJE", "H", ++haber, l.clave, 0, l.cuenta);
    }
    for (const Linea& l :
         {Linea{"RETENCION_B4396", kPercIibbSufridas}, Linea{"RETENCION_G2784", kPercIibbSufridas},
          Linea{"RETENCION_I18", kPercIvaSufridas}})
        lineaModelo(c, "CANJE", "H", ++haber, l.clave, 0, l.cuenta);
}

}  // namespace demo
