// What a new bank voucher checks on the demo.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

// The bank concept MB-GSBAN is the bank entity's, as the concept of a voucher made out to "Bancos" must
// be; its document "DCBAN" takes typed concepts and accounts, bank accounts with their bank movement,
// added and deleted rows; the bank charges' account is imputable in the cash desk, as every account of a
// bank voucher's line must be. After poblarFacturasBancos.
void poblarEntradaFacturasBancos(db::Connection& c) {
    insertar(c,
             "UPDATE IETCOMPROBTCODIGO SET TCC_TIPOENTIDAD = (SELECT PAR_ENT_BANCOS FROM IEPARAMETROS WHERE "
             "PAR_REGISTRO = 1) WHERE TCC_TIPO = 'MB' AND TCC_CODIGO = 'GSBAN'",
             {});
    insertar(c,
             "UPDATE IECTBDOCCONTABLES SET CTD_CTB_TE_GRUPOS = 1, CTD_CTB_TE_CUENTAS = 1, "
             "CTD_CTB_TE_CUENTASBANC = 1, CTD_CTB_TE_CONCILBANC = 1, CTD_CTB_TE_AGREGARFILAS = 1, "
             "CTD_CTB_TE_BORRARFILAS = 1 WHERE CTD_DOCCONTABLE = 'DCBAN'",
             {});
    insertar(c,
             "UPDATE IECTBPLANCUENTAS SET CTA_IMPUTCAJA = 1 WHERE CTA_CODIGOCUENTA = "
             "'00005000010000300001000010000000000'",
             {});
}

}  // namespace demo
