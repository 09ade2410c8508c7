#include "treasury/payment_order/posting/EstadoPop.h"

#include "data/LlamadaListado.h"
#include "platform/db/Value.h"
#include "treasury/library/PedidosOrdenPago.h"

namespace treasury::payment_order {

void CambiarEstadoPop(data::Session& s, std::int16_t sucursal, std::int32_t caratula, std::uint8_t estado,
                      std::int16_t sucursalOrden, std::int32_t caratulaOrden) {
    // A line that came from no request carries the key 0 and 0: there is no carátula to write, so no
    // statement is sent (an update keyed by fields never filled).
    if (sucursal <= 0 || caratula <= 0) return;
    // Read inside the save: a line of the same order that paid the request already left it in state 5.
    if (ObtenerEstadoPop(*s.Graba_conexion, sucursal, caratula) == estado) return;
    const bool pagado = estado == kPopPagado;
    data::LlamadaListado q(s, "{? = call Modi_CaratulasEstado (?,?,?,?,?,?,?,?,?,?)}");
    q.poner(1, db::Value(sucursal));
    q.poner(2, db::Value(caratula));
    q.poner(3, db::Value("01/01/1900"));
    q.poner(4, db::Value::byte(estado));
    q.poner(5, db::Value());
    q.poner(6, db::Value(std::int16_t{0}));
    q.poner(7, db::Value(s.GLO_CodigoUEN));
    q.poner(8, db::Value(std::int16_t{2}));
    q.poner(9, db::Value(pagado ? sucursalOrden : std::int16_t{0}));
    q.poner(10, pagado ? db::Value(caratulaOrden) : db::Value(std::int16_t{0}));
    q.ejecutar();
}

}  // namespace treasury::payment_order
