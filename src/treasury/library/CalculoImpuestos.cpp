#include "treasury/library/CalculoImpuestos.h"

#include "platform/db/Rounding.h"
#include "treasury/library/LecturaCtaCte.h"

namespace treasury {

namespace {

const db::Currency kSinRetencion = db::Currency::fromUnits(999 * db::Currency::kScale);

}  // namespace

db::Currency aplicarTasa(db::Currency importe, db::Currency tasa) {
    // Dividing by 100 moves the amount two places: rounding the product to two decimals, half to
    // even, and shifting its units is that division taken back to four decimals.
    db::Currency producto = db::roundHalfEven(ctacte::producto(importe, tasa), 2);
    return db::Currency::fromUnits(producto.units / 100);
}

db::Currency proporcion(db::Currency pagado, db::Currency parte, db::Currency total) {
    return db::divideHalfEven(ctacte::producto(pagado, parte), total);
}

db::Currency tasaAplicada(db::Currency tabla, db::Currency alternativa) {
    if (alternativa.units == 0) return tabla;
    if (alternativa == kSinRetencion) return {};
    return alternativa;
}

}  // namespace treasury
