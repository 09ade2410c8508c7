/*
 * Runs the entry of one day's rate for one currency. The first activation fills the fields,
 * enables them by Action and, to change or delete, takes the row's lock; accepting checks the
 * fields and hands one CambioMoneda to GrabarCambioMoneda. claveBloqueo_ ties opening and closing
 * together: it is set once the lock is granted and emptied once it is released, so AlCerrar may
 * run more than once, from the unload and again from the destructor.
 */
#include "lookups/exchange_rates/IEMFRMCambiosMonedas.h"

#include "data/Bloqueos.h"
#include "lookups/exchange_rates/FechasCambios.h"
#include "lookups/exchange_rates/ListaMonedas.h"
#include "lookups/exchange_rates/posting/GrabarCambiosMonedas.h"

namespace lookups {

namespace {
constexpr const char* kTabla = "IECAMBIOSDIARIOS";

// The lock's key: the day's text and the currency written with at least two digits.
std::string claveCambio(const std::string& fecha, const std::string& moneda) {
    // Pads on the left: currency "2" on 05/03/2024 gives the key "05/03/202402", while "12" is
    // added as it is.
    const std::string codigo = moneda.size() < 2 ? std::string(2 - moneda.size(), '0') + moneda : moneda;
    return fecha + codigo;
}
}  // namespace

IEMFRMCambiosMonedas::IEMFRMCambiosMonedas(data::Session& s)
    : EntradaCambioMoneda(s, "IEMFRMCambiosMonedas", "Cambios de Monedas") {
    // A window unloaded without closing gives its lock up all the same.
    onUnload = [this](bool&) { AlCerrar(); };
}

IEMFRMCambiosMonedas::~IEMFRMCambiosMonedas() {
    // An exception leaving a destructor would end the program. When the lock was already released
    // the key is empty and the call does nothing.
    try {
        AlCerrar();
    } catch (...) {
        // The lock goes at the latest when the user leaves the menu.
    }
}

void IEMFRMCambiosMonedas::PrimeraActivacion() {
    switch (Action) {
        case 1:
            setCaption("Alta de Cambio");
            break;
        case 2:
            setCaption("Modificación de Cambio");
            break;
        case 3:
            setCaption("Baja de Cambio");
            break;
        case 4:
            setCaption("Consulta de Cambio");
            break;
        default:
            break;
    }
    CargarCampos();
    if (Action == 2) Habilitar(false, false, true);
    if (Action == 3 || Action == 4) Habilitar(false, false, false);
    if (Action == 4) ScmdAceptar.setVisible(false);
    // A refused lock leaves before TerminarActivacion and the focus calls, so the window is
    // cancelled without being readied for entry.
    if ((Action == 2 || Action == 3) && !BloquearCambio()) {
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarMensajeEstado(host());
        Cancelar();
        return;
    }
    TerminarActivacion();
    if (Action == 1) Enfocar(FMSKFechaDesde);
    if (Action == 2) Enfocar(FdblCambio);
    if (Action == 4) Enfocar(ScmdCancelar);
}

void IEMFRMCambiosMonedas::CargarCampos() {
    if (!GS_Cla_RAE_FECHA.empty()) Mostrar(FMSKFechaDesde, GS_Cla_RAE_FECHA, "DD/MM/AAAA");
    if (!GS_Cla_RAE_MONEDA.empty()) Mostrar(McboMoneda, GS_Cla_RAE_MONEDA);
    if (parcambio != db::Currency{}) Mostrar(FdblCambio, parcambio.toFixed());
    if (parcambiocompra != db::Currency{}) Mostrar(FdblCambioCompra, parcambiocompra.toFixed());
}

bool IEMFRMCambiosMonedas::BloquearCambio() {
    const std::string clave = claveCambio(GS_Cla_RAE_FECHA, GS_Cla_RAE_MONEDA);
    const char* tarea = Action == 2 ? "Modificación de Cambio" : "Eliminación de Cambio";
    if (!data::IEBloquearReg(s_, data::kBaseDeDatos, kTabla, clave, tarea)) return false;
    // Kept only after the lock is granted: a refused attempt leaves the key empty, and closing
    // then releases nothing.
    claveBloqueo_ = clave;
    return true;
}

void IEMFRMCambiosMonedas::AlCerrar() {
    if (claveBloqueo_.empty()) return;
    data::IEDesbloquearReg(s_, data::kBaseDeDatos, kTabla, claveBloqueo_);
    // Emptied after the release, so that if the release throws, the key is still there for the
    // next call to try again.
    claveBloqueo_.clear();
}

bool IEMFRMCambiosMonedas::Aceptar() {
    // A deletion skips these checks because its fields are disabled and show the stored row. The
    // first check that fails ends the chain, so the later fields are not looked at.
    if (Action == 1 || Action == 2) {
        if (!ValidarFecha(FMSKFechaDesde) || !ValidarMoneda("Moneda") || !ValidarCambio(FdblCambio) ||
            !ValidarCambio(FdblCambioCompra))
            return false;
    }
    if (Action >= 1 && Action <= 3) return Grabar();
    return true;
}

bool IEMFRMCambiosMonedas::Grabar() {
    CambioMoneda c;
    c.fecha = TextoFecha(*this, FMSKFechaDesde);
    c.moneda = MonedaElegida(McboMoneda);
    c.cambio = Importe(FdblCambio);
    c.cambioCompra = Importe(FdblCambioCompra);
    OperacionCambio operacion = OperacionCambio::Alta;
    if (Action == 2) operacion = OperacionCambio::Modificacion;
    if (Action == 3) {
        operacion = OperacionCambio::Baja;
        if (host().msgBox("Está a punto de Eliminar el siguiente Cambio.\r\nFecha= " + c.fecha,
                          ui::msg::OKCancel, "Eliminar Cambio") != ui::MsgResult::OK)
            return true;  // nothing written; the window closes
    }
    // The rate table reads both after the window closes, to look up the row just added.
    if (Action == 1) {
        GS_Cla_RAE_FECHA = c.fecha;
        GS_Cla_RAE_MONEDA = CodigoMonedaElegida(McboMoneda);
    }
    return EjecutarGrabacion([&] { GrabarCambioMoneda(s_, operacion, c); });
}

}  // namespace lookups
