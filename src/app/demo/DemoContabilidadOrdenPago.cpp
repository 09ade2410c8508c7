// The demo's rows for typing a payment order's ledger lines by hand: what the accounting document
// imposes, and a stored bank line with its bank voucher.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

namespace {
constexpr const char* kBancoPesos = "00001000010000100002000010000000000";
}  // namespace

// The payment orders' document "ORDPA" of the central branch lists its one concept group (7, "Gastos de
// Pagos") as a mandatory line on the debit side, so that concept 07-5 fixes its side and may not be
// deleted; it takes the peso bank account and reconciles its bank lines, whose vouchers are the bank's
// credit (side D) and debit (side H) notes. The stored payment order 50 gets the bank charge of its
// transfer: 250 pesos of "Gastos bancarios" against the peso bank account, with the bank's debit note
// 77120 as its voucher (a debit and a credit of the same amount: the order stays balanced). After
// poblarDCOrdenPago, poblarLineasOrdenPago and poblarComprobantesBancarios.
void poblarContabilidadOrdenPago(db::Connection& c) {
    const db::Value uen(kUenCentral);
    insertar(c,
             "UPDATE IECTBDOCCONTABLESGRU SET CTG_COLUMNA = 'D', CTG_TIPOUSO = 1 WHERE CTG_SUCURSAL = ? AND "
             "CTG_DOCCONTABLE = 'ORDPA' AND CTG_TABLACONTABLE = 1 AND CTG_GRUPOCONCEPTOS = 7",
             {uen});
    insertar(c,
             "INSERT INTO IECARATULASIMPDET (IMD_SUCURSAL, IMD_CARATULA, IMD_NROIMPUTACION, IMD_GRUPOLINEA, "
             "IMD_CONCEPTOCTACTE, IMD_CLAVEMOVIMIENTO, IMD_AFECTACION, IMD_MONEDA, IMD_CAMBIO, "
             "IMD_NETOMONEDA, IMD_NETOLOCAL, IMD_REFERENCIA, TRA_OPERACION, TRA_SUCURSAL) VALUES (?, 50, 1, "
             "200002, 'CT', '000070000000005', 'D', 1, 1, 250, 250, 'Comisión por transferencia', 'A', ?)",
             {uen, uen});
    insertar(
        c,
        "INSERT INTO IECARATULASIMPDET (IMD_SUCURSAL, IMD_CARATULA, IMD_NROIMPUTACION, IMD_GRUPOLINEA, "
        "IMD_CONCEPTOCTACTE, IMD_CLAVEMOVIMIENTO, IMD_AFECTACION, IMD_BAN_TIPOCONCTACTE, "
        "IMD_BAN_CONCEPTOCTACTE, IMD_BAN_CLAVEMOVIMIENTO, IMD_BAN_DIVISMOVIMIENTO, IMD_BAN_DETALLE, "
        "IMD_BAN_FECHAMOVIMIENTO, IMD_BAN_FECHAVENCIMIENTO, IMD_MONEDA, IMD_CAMBIO, IMD_NETOMONEDA, "
        "IMD_NETOLOCAL, IMD_REFERENCIA, TRA_OPERACION, TRA_SUCURSAL) SELECT CAR_SUCURSAL, 50, 1, 200003, "
        "'CB', ?, 'H', 'MB', 'NDBAN', '77120', '1', 'Débito comisión transferencia', "
        "CAR_FECHAMOVIMIENTO, CAR_FECHAMOVIMIENTO, 1, 1, 250, 250, 'Comisión por transferencia', 'A', "
        "CAR_SUCURSAL FROM IECARATULAS WHERE CAR_SUCURSAL = ? AND CAR_CARATULA = 50",
        {db::Value(kBancoPesos), uen});
}

}  // namespace demo
