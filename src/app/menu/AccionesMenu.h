#pragma once
// What each item of the main menu does when chosen: the permission key it is checked under, the
// central-installation rule, what is prepared in the session and on the target before showing it,
// and the target form. Shared by the menu window and its tests.
#include "platform/db/Value.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace menu {

// A public property of the target form set before it is shown (or after it closes).
using Propiedad = std::pair<std::string_view, db::Value>;

enum class SoloCentral { No, Si, SiMinuscula };
// The four adjustment-note items start from a cleared document key.
enum class InicioAjuste { No, Venta, Compra };
// Items whose work is more than "prepare and show".
enum class Especial { Ninguna, NoHaceNada, Salir, ListadoAgrupaciones, CierreCtasCtes, Backup, Talonarios };

struct AccionMenu {
    std::string_view item;
    std::string_view clave;  // the permission key; empty = the item's own name
    SoloCentral central = SoloCentral::No;
    std::string_view destino;                            // the target form
    std::optional<std::string_view> modo;                // GLO_Modo
    std::optional<std::string_view> comprobanteInicial;  // GLO_CodigoComprobanteInicial
    InicioAjuste ajuste = InicioAjuste::No;
    std::string_view codigoAjuste;   // "NCRE" or "NDEB"
    std::vector<Propiedad> antes;    // set on the target before showing it
    std::vector<Propiedad> despues;  // set after it closes
    Especial especial = Especial::Ninguna;

    std::string_view claveEfectiva() const { return clave.empty() ? item : clave; }
};

// Every item that does something, in menu order, then the Shift+F12 key ("TeclaShiftF12").
std::span<const AccionMenu> AccionesMenuPrincipal();
const AccionMenu* BuscarAccion(std::string_view item);
// The two operations no item calls (by their permission keys).
const AccionMenu& AccionResumenHistoricoFlete();
const AccionMenu& AccionListadoClasificadores();

// The name of the first-activation property of a target (three forms spell it in lower case).
std::string_view NombrePrimeraActivacion(std::string_view destino);

// Items whose target form belongs to an area that is not built yet: no opener is registered for
// their form (a listing: its procedure is not in the catalogue). They keep their place and
// permission in the menu and, when chosen, say the function is not available yet. An area that
// lands registers its forms (its Registro.cpp) and its items stop being pending.
std::vector<std::string_view> ItemsPendientes();
bool EsItemPendiente(std::string_view item);

}  // namespace menu
