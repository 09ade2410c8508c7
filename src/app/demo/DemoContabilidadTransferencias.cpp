// The demo's rows for typing a value transfer's accounting lines by hand.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

namespace {
constexpr const char* kBancoPesos = "00001000010000100002000010000000000";
constexpr const char* kGastosBancarios = "00005000010000300001000010000000000";
}  // namespace

// The transfers' document "TRANS" of the central branch takes the bank charges' concepts (group 7) and
// the peso bank account, each on either side, adds and deletes lines, lets the user type concepts and
// accounts, takes bank accounts and reconciles their lines, whose vouchers are the bank's credit (MB
// NCBAN, side D) and debit (MB NDBAN, side H) notes; a concept or account may repeat on the other side.
// A new transfer's journal entry finds its model lines: values, their exchange difference and the
// accounting lines on either side; concept 07-5 goes to "Gastos bancarios". After poblarTransferencias,
// poblarDCOrdenPago, poblarDCRecibo and poblarFacturasBancos.
void poblarContabilidadTransferencias(db::Connection& c) {
    const db::Value uen(kUenCentral);
    insertar(c,
             "UPDATE IECTBDOCCONTABLES SET CTD_CTB_TE_AGREGARFILAS = 1, CTD_CTB_TE_BORRARFILAS = 1, "
             "CTD_CTB_TE_GRUPOS = 1, CTD_CTB_TE_CUENTAS = 1, CTD_CTB_TE_CUENTASBANC = 1, "
             "CTD_CTB_TE_CONCILBANC = 1, CTD_CTB_TE_REPCUENTAS = 1 WHERE CTD_SUCURSAL = ? AND "
             "CTD_DOCCONTABLE = 'TRANS'",
             {uen});
    insertar(c,
             "INSERT INTO IECTBDOCCONTABLESGRU (CTG_SUCURSAL, CTG_DOCCONTABLE, CTG_TABLACONTABLE, "
             "CTG_GRUPOCONCEPTOS, CTG_TIPOUSO) VALUES (?, 'TRANS', 1, 7, 0)",
             {uen});
    insertar(c,
             "INSERT INTO IECTBDOCCONTABLESCTA (CTC_SUCURSAL, CTC_DOCCONTABLE, CTC_TABLACONTABLE, "
             "CTC_CUENTAFISICA, CTC_TIPOUSO) VALUES (?, 'TRANS', 1, ?, 0)",
             {uen, db::Value(kBancoPesos)});
    std::int16_t secuencia = 1;
    for (const char* clave : {"VALORES", "DIFERENCIA_COTIZACION", "CONTABILIDAD"}) {
        ++secuencia;
        for (const char* columna : {"D", "H"}) lineaModelo(c, "TRANS", columna, secuencia, clave, 0, nullptr);
    }
    insertar(c,
             "INSERT INTO IECONCONTABLESCTAS (CCC_SUCURSAL, CCC_GRUPOCONTABLE, CCC_CODIGO, CCC_CUENTAFISICA, "
             "CCC_PORCENTAJE) VALUES (?, 7, 5, ?, 100)",
             {uen, db::Value(kGastosBancarios)});
}

}  // namespace demo
