// The audit rows of the demo's stored documents, through which a user reaches each of them.
#include "app/demo/AreasDemo.h"
#include "app/demo/EmpresaDemo.h"
#include "app/demo/FilasDemo.h"

#include <string>

namespace demo {

// Every stored treasury document and received voucher with a journal entry has the audit row its save
// would have written, naming that entry: the audit of movements ("Auditoría de Movimientos", its
// default range of the last month) opens the entry, and the entry's "Comprobante" the document. The
// value transfers, the deposit and the bank voucher post to no account's current account, so this is
// their way in. Each row names the document as its save does (the receipt "Recibo de Cobro", ...), by
// the carátula's movement class or the received voucher's type; a document of a class no save names
// here shows its voucher code's name. Last of the demo's rows: every entry is there.
namespace {

// The reprint lists each voucher book by its description: the books the demo's areas opened without
// one take the name of what they number, so that none shows as a bare "- (QQ-0001)".
void nombrarTalonarios(db::Connection& c) {
    struct Nombre {
        const char* tipo;
        const char* descripcion;
    };
    for (const Nombre& n : {Nombre{"SA", "Saldos de Apertura"}, Nombre{"QQ", "Etiquetas de Mailing"},
                            Nombre{"CA", "Comprobantes de Compra"}, Nombre{"CC", "Notas de Compra"},
                            Nombre{"ND", "Notas de Débito"}, Nombre{"NC", "Notas de Crédito"},
                            Nombre{"CT", "Comprobantes de Terceros"}, Nombre{"DI", "Distribuciones"},
                            Nombre{"FC", "Facturas de Venta"}, Nombre{"NK", "Notas de Canje"},
                            Nombre{"AI", "Aplicación de Insumos"}, Nombre{"RA", "Remitos"}})
        insertar(c,
                 "UPDATE IETCOMPROBSUC SET TCO_DESCRIPCION = ? WHERE TCO_TIPO = ? AND "
                 "COALESCE(TCO_DESCRIPCION, '') = ''",
                 {db::Value(n.descripcion), db::Value(n.tipo)});
}

// The demo's articles are sold by the unit their rows name ("UN"): administered by content, so that the
// order lines, the invoice's "Unidad" and the stock window show it.
void administrarPorContenido(db::Connection& c) {
    insertar(
        c,
        "UPDATE ARTICULOS SET ART_ENVASECONTENIDO = 'C' WHERE COALESCE(ART_ENVASECONTENIDO, '') = '' AND "
        "EXISTS (SELECT 1 FROM UNIDADES WHERE UNI_CODIGO = ART_UNIDAD)",
        {});
}

}  // namespace

void poblarAperturas(db::Connection& c) {
    nombrarTalonarios(c);
    administrarPorContenido(c);
    const db::Value uen(kUenCentral), usuario(kUsuarioDemo), ahora(db::DateTime::now());
    const auto auditar = [&](const char* consulta) {
        const std::string sql =
            std::string(
                "INSERT INTO AUDITORIA (AUD_UEN, AUD_USUARIO, AUD_INFORMACION, AUD_FECHA, AUD_TABLA, "
                "AUD_OPERACION, AUD_SUBSISTEMA, AUD_SUCURSAL, AUD_ASIENTO, TRA_OPERACION) SELECT ?, ?, "
                "SUBSTR(INFORMACION, 1, 50), ?, SUBSTR(DOCUMENTO, 1, 30), 'A', 'Caja y Contabilidad', "
                "SUCURSAL, ASIENTO, 'A' FROM (") +
            consulta + ") X";
        insertar(c, sql.c_str(), {uen, usuario, ahora});
    };
    auditar(
        "SELECT CAR_SUCURSAL AS SUCURSAL, CAR_ASIENTOINGRESO AS ASIENTO, COALESCE(CAR_TIPCONCTACTE, '') || "
        "' ' || COALESCE(CAR_CODCONCTACTE, '') || ' ' || CAR_SUCURSAL || '-' || CAR_CARATULA AS "
        "INFORMACION, CASE CAR_CLASEMOV WHEN 5 THEN 'Recibo de Cobro' WHEN 18 THEN 'Orden de Pago' WHEN 16 "
        "THEN 'Canje Contable' WHEN 36 THEN 'Transferencia de Valores' WHEN 15 THEN 'Deposito Bancario' "
        "WHEN 17 THEN 'Rechazo de Cheque' ELSE COALESCE((SELECT TCC_DENOMINACION FROM IETCOMPROBTCODIGO "
        "WHERE TCC_TIPO = CAR_TIPCONCTACTE AND TCC_CODIGO = CAR_CODCONCTACTE), 'Carátula') END AS "
        "DOCUMENTO FROM IECARATULAS WHERE CAR_ASIENTOINGRESO > 0");
    auditar(
        "SELECT TCE_SUCURSAL AS SUCURSAL, TCE_ASIENTOINGRESO AS ASIENTO, TCE_TIPOCONCTACTE || ' ' || "
        "TCE_CONCEPTOCTACTE || ' ' || TCE_LETRA || ' ' || TCE_PUNTOVENTA || '-' || TCE_COMPROBANTE AS "
        "INFORMACION, CASE TCE_TIPOCONCTACTE WHEN 'MB' THEN 'Comprobante Bancario' ELSE 'Comprobante de "
        "Terceros' END AS DOCUMENTO FROM IETERCEROSCOM WHERE TCE_ASIENTOINGRESO > 0");
}

}  // namespace demo
