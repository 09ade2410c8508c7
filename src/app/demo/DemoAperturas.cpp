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
// their way in. Last of the demo's rows: every entry is there.
void poblarAperturas(db::Connection& c) {
    const db::Value uen(kUenCentral), usuario(kUsuarioDemo), ahora(db::DateTime::now());
    const auto auditar = [&](const char* tabla, const char* consulta) {
        const std::string sql =
            std::string(
                "INSERT INTO AUDITORIA (AUD_UEN, AUD_USUARIO, AUD_INFORMACION, AUD_FECHA, AUD_TABLA, "
                "AUD_OPERACION, AUD_SUBSISTEMA, AUD_SUCURSAL, AUD_ASIENTO, TRA_OPERACION) SELECT ?, ?, "
                "SUBSTR(INFORMACION, 1, 50), ?, '") +
            tabla + "', 'A', 'Caja y Contabilidad', SUCURSAL, ASIENTO, 'A' FROM (" + consulta + ") X";
        insertar(c, sql.c_str(), {uen, usuario, ahora});
    };
    auditar(
        "IECARATULAS",
        "SELECT CAR_SUCURSAL AS SUCURSAL, CAR_ASIENTOINGRESO AS ASIENTO, COALESCE(CAR_TIPCONCTACTE, '') || "
        "' ' || COALESCE(CAR_CODCONCTACTE, '') || ' ' || CAR_SUCURSAL || '-' || CAR_CARATULA AS "
        "INFORMACION FROM IECARATULAS WHERE CAR_ASIENTOINGRESO > 0");
    auditar("IETERCEROSCOM",
            "SELECT TCE_SUCURSAL AS SUCURSAL, TCE_ASIENTOINGRESO AS ASIENTO, TCE_TIPOCONCTACTE || ' ' || "
            "TCE_CONCEPTOCTACTE || ' ' || TCE_LETRA || ' ' || TCE_PUNTOVENTA || '-' || TCE_COMPROBANTE AS "
            "INFORMACION FROM IETERCEROSCOM WHERE TCE_ASIENTOINGRESO > 0");
}

}  // namespace demo
