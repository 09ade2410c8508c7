// The demo's rows for a canje's own-farm vouchers.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

#include <cstdint>

namespace demo {

namespace {
constexpr const char* kGastosCanje = "00005000010000100048000010000000000";
}  // namespace

// What a canje with a distribution needs to save by hand: the canje's internal voucher codes DI-DCA and
// DI-CCA post on the accounting document "CJEP" (the farm's account as debtor against the sales it
// is charged), allowed to the farms' grouping 1, the internal vouchers "DI" letter "I" are numbered in the
// central branch after the two the stored canje 1-60 already used, and the farms' labour (rubro "EP", article
// 1, an own-farm input on the canje's expenses) is what the distribution dialog charges. The stored canje
// 1-60 spreads its ledger line over the account's two farms: 12,000 to "Lote 4" and 8,000 to "La Esperanza".
// After poblarContabilidadCanje.
void poblarDistribucionCanje(db::Connection& c) {
    const db::Value uen(kUenCentral);
    for (std::int16_t sucursal : {kUenCentral, kUenSucursal})
        insertar(c,
                 "INSERT INTO IECTBDOCCONTABLES (CTD_SUCURSAL, CTD_DOCCONTABLE, CTD_DENOMINACION, "
                 "CTD_SUBDIARIO, CTD_RESUMECUENTAS, CTD_AUTOMATICO, CTD_TIPOENTIDAD, CTD_CLASEMOV, "
                 "CTD_ORIGENSUCURSAL) VALUES (?, 'CJEP', 'Distribución de Canjes', 0, 0, 1, 1, 117, 0)",
                 {db::Value(sucursal)});
    lineaModelo(c, "CJEP", "D", 1, "DEUDORES_POR_VENTAS", 0, "");
    lineaModelo(c, "CJEP", "H", 2, "VENTAS", 0, "");
    insertar(c,
             "UPDATE IETCOMPROBTCODIGO SET TCC_DOCCONTABLE = 'CJEP' WHERE TCC_TIPO = 'DI' AND TCC_CODIGO IN "
             "('DCA', 'CCA')",
             {});
    insertar(
        c,
        "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, TCO_NUMEROFINAL, "
        "TCO_ULTIMAGENERACION, TCO_PRENUMERADO, TCO_TIPOTALONARIO, TCO_CODIGOFECHA, TCO_VENCIMIENTO) "
        "SELECT 'DI', ?, 'I', 2, 99999999, '2000-01-01', 1, 1, 0, '2099-12-31' WHERE NOT EXISTS (SELECT "
        "1 FROM IETCOMPROBSUC WHERE TCO_TIPO = 'DI' AND TCO_SUCURSAL = ?)",
        {uen, uen});
    // The farms' accounts are of grouping 1, which takes both codes.
    for (const char* codigo : {"DCA", "CCA"})
        insertar(
            c,
            "INSERT INTO IECTACTEAGRCCOD (ACO_CODIGOAGP, ACO_TIPO, ACO_CODIGO) SELECT 1, 'DI', ? WHERE NOT "
            "EXISTS (SELECT 1 FROM IECTACTEAGRCCOD WHERE ACO_CODIGOAGP = 1 AND ACO_TIPO = 'DI' AND "
            "ACO_CODIGO = ?)",
            {db::Value(codigo), db::Value(codigo)});
    insertar(c,
             "INSERT INTO RUBROARTICULO (RUB_CODIGO, RUB_DESCRIPCION) SELECT 'EP', 'Explotaciones Propias' "
             "WHERE NOT EXISTS (SELECT 1 FROM RUBROARTICULO WHERE RUB_CODIGO = 'EP')",
             {});
    insertar(c,
             "INSERT INTO ARTICULOS (ART_RUBRO, ART_SUBRUBRO, ART_ARTICULO, ART_DESCRIPCION, "
             "ART_IMPUTACIONCOMPRA, ART_TIPOINSUMO) VALUES ('EP', 'EP', 1, 'LABORES DE CAMPO', ?, 'E')",
             {db::Value(kGastosCanje)});
    insertar(
        c,
        "UPDATE IETERCEROSCOMEP SET TEP_IMPORTE = ? WHERE TEP_SUCURSAL = ? AND TEP_IDCOMPROBANTE = 60 AND "
        "TEP_NUMEROCOMPROBANTE = 1",
        {db::Value(*db::Currency::parse("12000")), uen});
    insertar(
        c,
        "INSERT INTO IETERCEROSCOMEP (TEP_SUCURSAL, TEP_IDCOMPROBANTE, TEP_LINEA, TEP_TIPOCOMPROBANTE, "
        "TEP_CODIGOCOMPROBANTE, TEP_LETRACOMPROBANTE, TEP_SUCURSALCOMPROBANTE, TEP_NUMEROCOMPROBANTE, "
        "TEP_FECHA, TEP_NOMBRECUENTA, TEP_NOMBRECONCEPTO, TEP_IMPORTE, TEP_UEN, TEP_CUENTA, "
        "TEP_OBSERVACIONES, TEP_CODIGOUEN, TRA_OPERACION) SELECT TEP_SUCURSAL, 60, 1, 'DI', 'DCA', 'I', 1, "
        "2, TEP_FECHA, TEP_NOMBRECUENTA, TEP_NOMBRECONCEPTO, ?, 1, 1001, 'La Esperanza', TEP_CODIGOUEN, "
        "'A' FROM IETERCEROSCOMEP WHERE TEP_SUCURSAL = ? AND TEP_IDCOMPROBANTE = 60 AND "
        "TEP_NUMEROCOMPROBANTE = 1",
        {db::Value(*db::Currency::parse("8000")), uen});
}

}  // namespace demo
