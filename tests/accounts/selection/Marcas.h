// What the selection dialogs' tests share: marking rows by clicking them, as a user does.
#pragma once

#include <initializer_list>
#include <string>

namespace seleccionestest {

// Marks the rows and chooses "Se&leccionar"; the answer. The first click below row 1 after a load
// only brings the focus, so such a row gets a second one.
template <class Dialogo>
std::string elegir(Dialogo& d, std::initializer_list<int> filas) {
    for (int f : filas) {
        if (d.GrillaRecargada && f > 1) d.Ssprtabla.userClickCell(f, 2);
        d.Ssprtabla.userClickCell(f, 2);
    }
    d.clickControl(d.ScmdSeleccionar);
    return d.filseleccionada;
}

}  // namespace seleccionestest
