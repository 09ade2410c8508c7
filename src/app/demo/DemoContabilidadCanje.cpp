// The demo's rows for a new canje's ledger lines.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

#include <cstdint>

namespace demo {

namespace {
constexpr const char* kDeudoresRechazados = "00001000010000100047000010000000000";
constexpr const char* kPuenteExplotaciones = "00005000010000100047000010000000000";
constexpr const char* kGastosCanje = "00005000010000100048000010000000000";
}  // namespace

// The canje's accounting document "CANJE" takes ledger accounts, bank accounts with their movement,
// appended and deleted rows; the code CB-CJ of the central branch brings two model lines (expenses of
// the canje on the debit side, fixed, and the own farms' bridge account with a free side); the bridge
// account spreads over the two farms of account 1-1001 through the canje's distribution codes DI-DCA
// and DI-CCA; and the central branch's peso account for debtors of rejected cheques, which a canje
// line takes on the credit side. After poblarCanjes.
void poblarContabilidadCanje(db::Connection& c) {
    const db::Value uen(kUenCentral);
    cuentaContableSiFalta(c, kDeudoresRechazados, "Deudores por Cheques Rechazados");
    cuentaContableSiFalta(c, kPuenteExplotaciones, "Puente Explotaciones Propias");
    cuentaContableSiFalta(c, kGastosCanje, "Gastos de Canje");
    insertar(c, "UPDATE IECTBPLANCUENTAS SET CTA_IMPUTCAJA = 1 WHERE CTA_CODIGOCUENTA IN (?, ?, ?)",
             {db::Value(kDeudoresRechazados), db::Value(kPuenteExplotaciones), db::Value(kGastosCanje)});
    insertar(c,
             "UPDATE IECTBDOCCONTABLES SET CTD_CTB_TE_AGREGARFILAS = 1, CTD_CTB_TE_BORRARFILAS = 1, "
             "CTD_CTB_TE_CUENTAS = 1, CTD_CTB_TE_CUENTASBANC = 1, CTD_CTB_TE_CONCILBANC = 1, "
             "CTD_CTB_TE_REPCUENTAS = 1 WHERE CTD_DOCCONTABLE = 'CANJE'",
             {});
    lineaCuentaCodigo(c, "CB", "CJ", kUenCentral, 1, "D", kGastosCanje, 0);
    lineaCuentaCodigo(c, "CB", "CJ", kUenCentral, 2, "", kPuenteExplotaciones, 0);
    insertar(c,
             "INSERT INTO IEMONEDASCTAS (MOC_SUCURSAL, MOC_CODIGO, MOC_CLAVE, MOC_CUENTAFISICA) SELECT ?, 1, "
             "'DEUDORES_CHEQUES_RECHAZADOS', ? WHERE NOT EXISTS (SELECT 1 FROM IEMONEDASCTAS WHERE "
             "MOC_SUCURSAL = ? AND MOC_CODIGO = 1 AND MOC_CLAVE = 'DEUDORES_CHEQUES_RECHAZADOS')",
             {uen, db::Value(kDeudoresRechazados), uen});
    for (const auto& [codigo, campo] : {std::pair{1, "Lote 4"}, std::pair{2, "La Esperanza"}})
        insertar(c,
                 "INSERT INTO EXPLOTACIONESCUENTA (EXC_CODIGOUENCTA, EXC_CODIGOMAE, EXC_CODIGOEXP, "
                 "EXC_DESCRIPCION, EXC_IMPUTACION) VALUES (1, 1001, ?, ?, ?)",
                 {db::Value(std::int32_t{codigo}), db::Value(campo), db::Value(kPuenteExplotaciones)});
    insertar(c,
             "INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION, TCB_TIPOENTIDAD) SELECT 'DI', "
             "'Distribuciones', 0 WHERE NOT EXISTS (SELECT 1 FROM IETCOMPROB WHERE TCB_TIPO = 'DI')",
             {});
    for (const auto& [codigo, nombre] : {std::pair{"DCA", "Débito de Canje a Explotaciones"},
                                         std::pair{"CCA", "Crédito de Canje a Explotaciones"}})
        insertar(
            c,
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_CLASEMOV) SELECT "
            "'DI', ?, ?, 117 WHERE NOT EXISTS (SELECT 1 FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = 'DI' AND "
            "TCC_CODIGO = ?)",
            {db::Value(codigo), db::Value(nombre), db::Value(codigo)});
}

}  // namespace demo
