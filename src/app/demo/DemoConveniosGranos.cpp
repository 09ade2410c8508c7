// The demo's customer-grain agreements: the general agreement of soy for all customers in each open
// campaign, and Agropecuaria Los Aromos's (1-1001) own for this year's, so that the agreement browser
// and form show rows.
#include "app/demo/AreasDemo.h"
#include "app/demo/EmpresaDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

void poblarConveniosGranos(db::Connection& c) {
    using db::Value;
    const auto campania = static_cast<std::int16_t>(db::DateTime::now().year);
    struct Convenio {
        std::int16_t uen;
        std::int32_t codigo;
        std::int16_t campania;
        double comision, secado, liquidar;
    };
    for (const Convenio& k :
         {Convenio{0, 0, static_cast<std::int16_t>(campania - 1), 1.0, 1.8, 90},
          Convenio{0, 0, campania, 1.0, 1.9, 90}, Convenio{kUenCentral, 1001, campania, 0.75, 1.6, 95}})
        insertar(c,
                 "INSERT INTO CONVENIOSCLIENTECEREAL (CCC_UENPRODUCTOR, CCC_CODIGOPRODUCTOR, CCC_CEREAL, "
                 "CCC_CAMPANIA, CCC_MONEDASERVICIOS, CCC_COMISIONCOMPRA, CCC_VOLATILIDAD, "
                 "CCC_DIASLIBRESALMACENAJE, "
                 "CCC_TARIFAALMACENAJECLI, CCC_PORCENTAJEALIQUIDAR, CCC_HUMEDADINFERIORCLI, "
                 "CCC_HUMEDADSUPERIORCLI, "
                 "CCC_TARIFASECADOCLI, CCC_TARIFAEXESOCLI, CCC_TARIFAZARANDEOCLI, CCC_HUMEDADINFERIORINT, "
                 "CCC_HUMEDADSUPERIORINT, CCC_TARIFASECADOINT, TRA_OPERACION, TRA_SUCURSAL) VALUES (?, ?, 1, "
                 "?, 1, ?, "
                 "0.25, 30, 0.45, ?, 13.5, 25, ?, 0.12, 0.6, 13.5, 25, ?, 'A', ?)",
                 {Value(k.uen), Value(k.codigo), Value(k.campania), Value(k.comision), Value(k.liquidar),
                  Value(k.secado), Value(k.secado * 0.8), Value(kUenCentral)});
}

}  // namespace demo
