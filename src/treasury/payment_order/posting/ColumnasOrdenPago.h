#pragma once
// The columns of the payment order's grids that the form, its save and its callers name.

namespace treasury::payment_order {

namespace colctacte {
inline constexpr int Bloqueo = 16, DH = 17, Moneda = 18, Cambio = 23, Pago = 25, UenPop = 35,
                     CaratulaPop = 36, NumeroPop = 37, Cantidad = 40;
}
namespace coldcctacte {
inline constexpr int DH = 15, Monto = 16, Cantidad = 17;
}
namespace coldccontab {
inline constexpr int DH = 17, Monto = 21, UenPop = 24, CaratulaPop = 25, Cantidad = 26;
}
namespace colvarios {
inline constexpr int Bloqueo = 12, DH = 13, Cambio = 19, Pago = 21, UenPop = 23, CaratulaPop = 24,
                     Cantidad = 29;
}
namespace colretenciones {
inline constexpr int RetAplicada = 13, Manual = 14, Cantidad = 16;
}
namespace colvalores {
inline constexpr int Total = 25, ClaveBloqueo = 26, Cantidad = 27;
}

}  // namespace treasury::payment_order
