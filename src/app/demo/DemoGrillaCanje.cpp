// The demo's canje lines that open a dialog from their last cell.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

namespace {
constexpr const char* kBancoPesos = "00001000010000100002000010000000000";
constexpr const char* kDeudoresRechazados = "00001000010000100047000010000000000";
}  // namespace

// The stored canje 1-60 gets two more ledger lines of 5,000 pesos, one on each side (the canje stays
// balanced): the bank's credit note 77121 on the peso bank account, a bank line with its voucher; and
// the regularisation of the rejected cheque 11-40021955 on the debtors of rejected cheques, with the
// voucher code RZ-RGDEU (class 37) that makes it a cheque's regularisation line. After poblarCanjes,
// poblarContabilidadCanje, poblarComprobantesBancarios and poblarRechazos.
void poblarGrillaCanje(db::Connection& c) {
    const db::Value uen(kUenCentral);
    insertar(c,
             "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_CLASEMOV, "
             "TCC_AFECTACION) SELECT 'RZ', 'RGDEU', 'Regularización Cheque Rechazado', 37, 'H' WHERE NOT "
             "EXISTS (SELECT 1 FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = 'RZ' AND TCC_CODIGO = 'RGDEU')",
             {});
    struct Linea {
        std::int32_t grupo;
        const char *cuenta, *afectacion, *tipo, *codigo, *clave, *division, *detalle, *referencia;
    };
    for (const Linea& l : {Linea{200002, kBancoPesos, "D", "MB", "NCBAN", "77121", "1", "Crédito por canje",
                                 "Acreditación del canje"},
                           Linea{200003, kDeudoresRechazados, "H", "RZ", "RGDEU", "0001140021955", "0",
                                 "REG. CH.-TER-11-40021955", "Regularización cheque rechazado"}})
        insertar(c,
                 "INSERT INTO IECARATULASIMPDET (IMD_SUCURSAL, IMD_CARATULA, IMD_NROIMPUTACION, "
                 "IMD_GRUPOLINEA, IMD_CONCEPTOCTACTE, IMD_CLAVEMOVIMIENTO, IMD_AFECTACION, "
                 "IMD_BAN_TIPOCONCTACTE, IMD_BAN_CONCEPTOCTACTE, IMD_BAN_CLAVEMOVIMIENTO, "
                 "IMD_BAN_DIVISMOVIMIENTO, IMD_BAN_DETALLE, IMD_BAN_FECHAMOVIMIENTO, "
                 "IMD_BAN_FECHAVENCIMIENTO, IMD_MONEDA, IMD_CAMBIO, IMD_NETOMONEDA, IMD_NETOLOCAL, "
                 "IMD_REFERENCIA, TRA_OPERACION, TRA_SUCURSAL) SELECT CAR_SUCURSAL, 60, 1, ?, 'CB', ?, ?, ?, "
                 "?, ?, ?, ?, CAR_FECHAINGRESO, CAR_FECHAINGRESO, 1, 1, 5000, 5000, ?, 'A', CAR_SUCURSAL "
                 "FROM IECARATULAS WHERE CAR_SUCURSAL = ? AND CAR_CARATULA = 60",
                 {db::Value(l.grupo), db::Value(l.cuenta), db::Value(l.afectacion), db::Value(l.tipo),
                  db::Value(l.codigo), db::Value(l.clave), db::Value(l.division), db::Value(l.detalle),
                  db::Value(l.referencia), uen});
}

}  // namespace demo
