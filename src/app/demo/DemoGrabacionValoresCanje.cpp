// What lets a canje with third parties' cheques, deposits and withholdings be saved and deleted by hand:
// the bank movements' codes of what enters the company's bank accounts from others (deposits and
// interdeposits, on the debit side). The value classes of the code CB-CJ, the peso chequebook of Banco
// Nación 4417/21, the rejected cheque 11-40021955, the certificate numerators and the "RB"/"RJ"/"RH"
// books are the other canje, treasury and receipt demo rows.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

// After poblarComprobantesBancarios (the type "MB"). The documents write them on their debit side
// themselves; without a side of their own they are not offered for a bank line typed by hand.
void poblarGrabacionValoresCanje(db::Connection& c) {
    const char* codigos[][2] = {{"BDTER", "Depósito de Terceros"}, {"IDTER", "Interdepósito de Terceros"}};
    for (const auto& [codigo, nombre] : codigos)
        insertar(
            c,
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_TIPOENTIDAD, "
            "TCC_AFECTACION, TCC_CLASEMOV, TCC_TCB_ORIGEN, TCC_CANTIDADRENGLONES, TCC_MONEDA) SELECT "
            "'MB', ?, ?, PAR_ENT_BANCOS, NULL, 20, 2, 1, 1 FROM IEPARAMETROS WHERE PAR_REGISTRO = 1 AND NOT "
            "EXISTS (SELECT 1 FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = 'MB' AND TCC_CODIGO = ?)",
            {db::Value(codigo), db::Value(nombre), db::Value(codigo)});
}

}  // namespace demo
