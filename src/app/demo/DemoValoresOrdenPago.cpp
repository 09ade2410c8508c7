// What lets a payment order paid with an own cheque, a third party's cheque and a withholding be saved
// by hand: the bank movements' codes of what leaves the company's bank accounts (own cheques,
// e-cheques, card coupons and interdeposits, on the credit side). The peso chequebook of Banco Nación
// 4417/21, the portfolio's cheques, the certificate numerators and the "RB"/"RJ"/"RH" books are the
// treasury's and the receipt's demo rows.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

// After poblarComprobantesBancarios (the type "MB").
void poblarValoresOrdenPago(db::Connection& c) {
    const char* codigos[][2] = {{"CHPRO", "Cheque Propio"},
                                {"ECHQP", "Cheque Electrónico Propio"},
                                {"TACR", "Cupón Tarjeta de Crédito"},
                                {"TADB", "Cupón Tarjeta de Débito"},
                                {"IDPRO", "Interdepósito Propio"}};
    for (const auto& [codigo, nombre] : codigos)
        insertar(
            c,
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_TIPOENTIDAD, "
            "TCC_AFECTACION, TCC_CLASEMOV, TCC_TCB_ORIGEN, TCC_CANTIDADRENGLONES, TCC_MONEDA) SELECT "
            "'MB', ?, ?, PAR_ENT_BANCOS, 'H', 21, 2, 1, 1 FROM IEPARAMETROS WHERE PAR_REGISTRO = 1 AND NOT "
            "EXISTS (SELECT 1 FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = 'MB' AND TCC_CODIGO = ?)",
            {db::Value(codigo), db::Value(nombre), db::Value(codigo)});
}

}  // namespace demo
