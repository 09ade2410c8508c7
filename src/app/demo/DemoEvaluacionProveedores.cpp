// The suppliers' quality evaluation: the aptitude ranges that classify it, the start of the evaluated
// orders (implementation 27, the first of the year two years back), two incidents of the carrier 1-1004
// (90 four months ago, 60 two months ago) and its quality order 1-1 evaluated with an ICP of 95, so
// that the account browse's "Indicadores" shows a classified supplier: 100 → 95 → 77.5, "APTO
// CONDICIONAL" (the order counts in the figures; in the aptitude only for a critical supplier).
#include "app/demo/AreasDemo.h"
#include "app/demo/EmpresaDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

void poblarEvaluacionProveedores(db::Connection& c) {
    const db::DateTime hoy = db::DateTime::now().dateOnly();
    const auto dia = [&](int dias) {
        return db::Value(db::DateTime::fromSerial(hoy.toSerial() + dias).dateOnly());
    };
    insertar(
        c,
        "INSERT INTO EVAL_RANGOSDEAPTITUD (APT_RANGODESDE, APT_RANGOHASTA, APT_APTITUD) VALUES (0, 59.9999, "
        "'NO APTO'), (60, 79.9999, 'APTO CONDICIONAL'), (80, 100, 'APTO')",
        {});
    insertar(
        c,
        "INSERT INTO IMPLEMENTACIONESFECHA (IFH_CODIGO, IFH_FECHAVIGENCIA) SELECT 27, ? WHERE NOT EXISTS "
        "(SELECT 1 FROM IMPLEMENTACIONESFECHA WHERE IFH_CODIGO = 27)",
        {db::Value(db::DateTime::date(hoy.year - 2, 1, 1))});
    insertar(c,
             "INSERT INTO EVAL_INCIDENTESPROVEEDOR (ICD_CODIGOUEN, ICD_CODIGOMAE, ICD_ITEM, ICD_FECHA, "
             "ICD_DESCRIPCION, ICD_PORCENTAJE, TRA_OPERACION, TRA_SUCURSAL) VALUES (?, 1004, 1, ?, 'Entrega "
             "demorada', 90, 'A', ?), (?, 1004, 2, ?, 'Carga con faltante', 60, 'A', ?)",
             {db::Value(kUenCentral), dia(-120), db::Value(kUenCentral), db::Value(kUenCentral), dia(-60),
              db::Value(kUenCentral)});
    insertar(
        c,
        "UPDATE ORDENCOMPRACALIDADCABEZA SET OCC_EVALUADA = 'S', OCC_ICP = 95 WHERE OCC_UENORDEN = 1 AND "
        "OCC_NUMEROORDEN = 1",
        {});
}

}  // namespace demo
