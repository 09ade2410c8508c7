// The numbering a receipt's lines draw when it is saved: each branch's D/C note numerator and its
// three withholding-certificate books ("RB" gross income, "RJ" income tax, "RH" VAT), each going on
// after the certificates the branch has issued, so that a receipt typed by hand with D/C notes and
// withholdings saves.
#include "app/demo/AreasDemo.h"
#include "app/demo/EmpresaDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

// After poblarLineasRecibo (the stored receipt's certificate) and poblarRechazos.
void poblarNumeracionLineasRecibo(db::Connection& c) {
    struct Libro {
        const char* tipo;
        const char* codigo;
        const char* descripcion;
    };
    for (std::int16_t uen : {kUenCentral, kUenSucursal}) {
        const db::Value u(uen);
        insertar(c,
                 "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) SELECT ?, "
                 "'NUMERADOR_DEBCRE_CUENTAS', 0 WHERE NOT EXISTS (SELECT 1 FROM IESUCURSALESNUM WHERE "
                 "SUN_CODIGO = ? AND SUN_NUMERADOR = 'NUMERADOR_DEBCRE_CUENTAS')",
                 {u, u});
        for (const Libro& l :
             {Libro{"RB", "B4396", "Certif. Ret. Ing. Brutos"},
              Libro{"RJ", "G2784", "Certif. Ret. Ganancias"}, Libro{"RH", "I18", "Certif. Ret. Iva"}})
            insertar(
                c,
                "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
                "TCO_NUMEROFINAL, TCO_ULTIMAGENERACION, TCO_PRENUMERADO, TCO_TIPOTALONARIO, "
                "TCO_DOCCONTABLE, TCO_CODIGOFECHA, TCO_DESCRIPCION, TCO_NUMEROIMPRESO) SELECT ?, ?, 'A', "
                "(SELECT COALESCE(MAX(PRR_NROCERTIFICADO), 0) + 1 FROM IETIPOSENTRETEN WHERE "
                "PRR_SUCURSAL = ? AND PRR_CODCOMRETENCION = ?), 99999999, '2000-01-01', 0, 0, 0, 0, ?, 0 "
                "WHERE NOT EXISTS (SELECT 1 FROM IETCOMPROBSUC WHERE TCO_TIPO = ? AND TCO_SUCURSAL = ?)",
                {db::Value(l.tipo), u, u, db::Value(l.codigo), db::Value(l.descripcion), db::Value(l.tipo),
                 u});
    }
}

}  // namespace demo
