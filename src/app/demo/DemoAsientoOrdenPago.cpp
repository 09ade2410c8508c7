// The demo's rows for a payment order's journal entry: the lines of the payment orders' model.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

namespace {
constexpr const char* kCaja = "00001000010000100001000010000000000";
constexpr const char* kAcreedoresVarios = "00002000010000100001000020000000000";
constexpr const char* kRetIva = "00002000010000100003000040000000000";
}  // namespace

// The payment orders' document "ORDPA" of the central branch takes each line an order passes: the values
// paid on the credit side (the cash desk's or the bank account's ledger account; the cash account when
// the value names none), the current account on either side (the suppliers' account when the grouping
// names none), the exchange difference of a value, the typed ledger lines on their own account, the
// sundry vouchers paid on the sundry creditors' account and the withholdings kept on the credit side, on
// the accounts where they wait to be paid in. After poblarOrdenesPago and poblarAsientoRecibo (the desks'
// ledger accounts).
void poblarAsientoOrdenPago(db::Connection& c) {
    const char* const cuentas[][2] = {{kAcreedoresVarios, "Acreedores Varios"},
                                      {kProveedores, "Proveedores"},
                                      {kDiferenciasCambio, "Diferencias de Cambio"},
                                      {kRetIibb, "Retenciones de II.BB. a Depositar"},
                                      {kRetGanancias, "Retenciones de Ganancias a Depositar"},
                                      {kRetIva, "Retenciones de IVA a Depositar"}};
    for (const auto& [cuenta, nombre] : cuentas) cuentaContableSiFalta(c, cuenta, nombre);
    struct Linea {
        const char* columna;
        const char* clave;
        const char* cuenta;
    };
    const Linea lineas[] = {{"H", "VALORES", kCaja},
                            {"H", "DIFERENCIA_COTIZACION", kDiferenciasCambio},
                            {"D", "DIFERENCIA_COTIZACION", kDiferenciasCambio},
                            {"D", "CUENTA_CORRIENTE", kProveedores},
                            {"H", "CUENTA_CORRIENTE", kProveedores},
                            {"D", "CONTABILIDAD", nullptr},
                            {"H", "CONTABILIDAD", nullptr},
                            {"D", "FACTURAS_A_PAGAR", kAcreedoresVarios},
                            {"H", "FACTURAS_A_PAGAR", kAcreedoresVarios},
                            {"H", "RETENCION_B4396", kRetIibb},
                            {"H", "RETENCION_G2784", kRetGanancias},
                            {"H", "RETENCION_I18", kRetIva}};
    std::int16_t debe = 1, haber = 1;  // after the model's DEBE and HABER lines
    for (const Linea& l : lineas)
        lineaModelo(c, "ORDPA", l.columna, *l.columna == 'D' ? ++debe : ++haber, l.clave, 0, l.cuenta);
}

}  // namespace demo
