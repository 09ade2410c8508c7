// The numbering a sales voucher typed by hand draws when it is saved: the remito book "RA" of the head
// office (it continues after the stored remitos), the invoice books (they continue after the stored
// invoices of their letter and point of sale, which count as printed) and the head office's entry and
// certificate numerators, each added only when missing.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

#include <string>

namespace demo {

// After poblarFacturacion and poblarRemitos (the remito's code and the stored remitos),
// poblarNotasAjuste and poblarRetenciones (the numerators they start).
void poblarNumeracionFacturacion(db::Connection& c) {
    insertar(
        c,
        "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, TCO_NUMEROFINAL, "
        "TCO_ULTIMAGENERACION, TCO_PRENUMERADO, TCO_TIPOTALONARIO, TCO_DOCCONTABLE, TCO_CODIGOFECHA) "
        "SELECT 'RA', ?, 'R', (SELECT COALESCE(MAX(CRE_NUMEROCOMPROBANTE), 0) FROM REMITOSCABEZA WHERE "
        "CRE_TIPOCOMPROBANTE = 'RA' AND CRE_SUCURSALCOMPROBANTE = ? AND CRE_LETRACOMPROBANTE = 'R'), "
        "99999999, "
        "'2000-01-01', 1, 0, '0', 0 WHERE NOT EXISTS (SELECT 1 FROM IETCOMPROBSUC WHERE TCO_TIPO = 'RA' AND "
        "TCO_SUCURSAL = ? AND TCO_LETRA = 'R')",
        {db::Value(kUenCentral), db::Value(kUenCentral), db::Value(kUenCentral)});
    const std::string ultima =
        "(SELECT MAX(FVE_NUMEROCOMPROBANTE) FROM FACTURAVENTACABEZA WHERE FVE_TIPOCOMPROBANTE = TCO_TIPO AND "
        "FVE_LETRACOMPROBANTE = TCO_LETRA AND FVE_SUCURSALCOMPROBANTE = TCO_SUCURSAL)";
    const std::string continuar = "UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = " + ultima +
                                  ", TCO_NUMEROIMPRESO = " + ultima +
                                  " WHERE COALESCE(TCO_NUMEROINICIO, 0) < " + ultima;
    insertar(c, continuar.c_str(), {});
    for (const char* numerador : {"NUMERADOR_ASIENTOS", "NUMERADOR_CERTIFICADOS"})
        insertar(
            c,
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) SELECT ?, ?, 0 WHERE NOT "
            "EXISTS (SELECT 1 FROM IESUCURSALESNUM WHERE SUN_CODIGO = ? AND SUN_NUMERADOR = ?)",
            {db::Value(kUenCentral), db::Value(numerador), db::Value(kUenCentral), db::Value(numerador)});
}

}  // namespace demo
