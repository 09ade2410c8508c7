// The account browse's actions: the buttons, the double click and the Enter on the grid, the pop-up
// items, the disable/enable toggle, and the closing.
#include "accounts/browse/MFRMGrillaMaestroCuentas.h"
#include "accounts/master/Cuenta.h"
#include "data/FuncionesAPIs.h"
#include "data/Numeradores.h"
#include "platform/os/Text.h"
#include "security/MFRMAutorizaTransaccion.h"
#include "security/Permisos.h"

#include <exception>
#include <optional>
#include <stdexcept>

namespace accounts {

namespace {

// How the chosen account travels to the opened form: in the chosen-account globals alone, in the
// header controls of a sub-record grid, or in the supplier evaluation's own properties.
enum class Entrega { Globales, Encabezado, Evaluacion };

}  // namespace

// One action that opens a form, in the order every action runs: the permission check of its key,
// GLO_Modo, the chosen account, the simulated-UEN rule, the form. One entry serves every way of
// running it (button, double click, Enter, pop-up item), so all of them pass the same check.
struct MFRMGrillaMaestroCuentas::AccionGrilla {
    const char* clave;                // the permission key; nullptr: none
    std::optional<const char*> modo;  // GLO_Modo for the opened form; nullopt: unchanged
    bool leeCuenta;                   // reads the chosen account (a failure ends the action silently)
    bool reglaSimulacion;             // refused while simulating a UEN without its account numerator
    const char* formulario;           // opened through the form registry
    Entrega entrega = Entrega::Globales;
    bool modoTrasRegla = false;  // GLO_Modo set only after the account and the rule
};

namespace {

constexpr const char* kEdicion = "MFRMNovedadesCuentas";

}  // namespace

void MFRMGrillaMaestroCuentas::EnlazarAcciones() {
    auto enlazar = [this](ui::Control& c) { c.onClick = [this, &c] { Ejecutar(AccionDe(c.name())); }; };
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &SCMDBorrar, &SCMDConsultar, &MNUGrillaAgrupaciones, &MNUGrillaPotencialCliente,
             &MNULugarEntrega, &MNUGrillaContactos, &MNUGrillaCuentasBancarias, &MNUGrillaMarcas,
             &MNUIncidentes, &MNUEvaluacionIndicadores})
        enlazar(*c);
}

const MFRMGrillaMaestroCuentas::AccionGrilla& MFRMGrillaMaestroCuentas::AccionDe(std::string_view control) {
    static const std::pair<const char*, AccionGrilla> tabla[] = {
        {"SCMDModificar", {"SCMDModificar", "M", true, true, kEdicion}},
        {"SCMDBorrar", {"SCMDBorrar", "B", true, true, kEdicion}},
        {"SCMDConsultar", {nullptr, "C", true, false, kEdicion}},
        {"MNUGrillaAgrupaciones", {"MNUGrillaAgrupaciones", "", true, true, "MFRMAgrupacionesXcta"}},
        {"MNUGrillaPotencialCliente", {nullptr, "", false, false, "MFRMGrillaPotencialesClientes"}},
        {"MNULugarEntrega",
         {"MNULugarEntrega", "", true, true, "MFRMGrillaMaestroCuentasLugEntrega", Entrega::Encabezado,
          true}},
        {"MNUGrillaContactos",
         {"MNUGrillaContactos", "M", true, true, "MFRMGrillaMaestroCuentasContactos", Entrega::Encabezado}},
        {"MNUGrillaCuentasBancarias",
         {"MNUGrillaCuentasBancarias", "M", true, true, "MFRMGrillaMaestroCuentasCtasBancarias",
          Entrega::Encabezado}},
        {"MNUGrillaMarcas",
         {"MNUGrillaMarcas", "", true, true, "MFRMMaestroCuentasMarcas", Entrega::Encabezado}},
        {"MNUIncidentes",
         {"MNUIncidentes", "M", true, true, "MFRMGrillaMaestroCuentasIncidentes", Entrega::Encabezado}},
        {"MNUEvaluacionIndicadores",
         {"MNUEvaluacionIndicadores", "M", true, false, "MFRMEvaluacionProveedor", Entrega::Evaluacion}},
    };
    for (const auto& [nombre, accion] : tabla)
        if (control == nombre) return accion;
    throw std::logic_error("MFRMGrillaMaestroCuentas: no action for " + std::string(control));
}

void MFRMGrillaMaestroCuentas::Ejecutar(const AccionGrilla& a) {
    forms::ConManejoError(host(), false, [&] {
        if (!PuedeEjecutar(a)) return false;
        if (Abrir(a)) VolverAGrilla();
        return true;
    });
}

bool MFRMGrillaMaestroCuentas::PuedeEjecutar(const AccionGrilla& a) {
    if (a.clave && !permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), a.clave, 0))
        return false;
    if (a.modo && !a.modoTrasRegla) s_.GLO_Modo = *a.modo;
    if (a.leeCuenta && !LeerCuentaElegida()) return false;
    if (a.reglaSimulacion && !PermiteSimulacion()) return false;
    if (a.modo && a.modoTrasRegla) s_.GLO_Modo = *a.modo;
    return true;
}

// The form, created by name with its first activation and the account: shown modally and unloaded by
// its opener; a form not built yet says so and opens nothing (false).
bool MFRMGrillaMaestroCuentas::Abrir(const AccionGrilla& a) {
    forms::Apertura ap{s_, a.formulario};
    ap.llamador = this;
    ap.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
    if (a.entrega == Entrega::Encabezado) {
        ap.propiedades.emplace_back("FPLIUen", db::Value(s_.GLO_UenElegida));
        ap.propiedades.emplace_back("FPLICodigoCuenta", db::Value(s_.GLO_CodigoElegido));
        ap.propiedades.emplace_back("FTXTNombre", db::Value(s_.GLO_NombreElegido));
    } else if (a.entrega == Entrega::Evaluacion) {
        ap.propiedades.emplace_back("CuentaUen", db::Value(s_.GLO_UenElegida));
        ap.propiedades.emplace_back("CuentaCod", db::Value(s_.GLO_CodigoElegido));
    }
    return forms::AbrirFormularioOAvisar(ap);
}

bool MFRMGrillaMaestroCuentas::LeerCuentaElegida() {
    if (modo_ == "S" && NoSeleccionarDeshabilitados && SCMDInhabilitar.caption() == "REhabilitar") {
        host().msgBox("No puede seleccionar una cuenta deshabilitada", ui::msg::Exclamation, "Atención");
        return false;
    }
    const ui::Grid& g = FSPRMaestroCuentas;
    const int fila = g.activeRow();
    if (fila < 1 || fila > g.maxRows()) return false;
    const std::string uen = os::Trim(g.text(fila, ColUen)), codigo = os::Trim(g.text(fila, ColCodigo));
    if (uen.empty() || codigo.empty()) return false;
    try {
        s_.GLO_UenElegida = static_cast<std::int16_t>(std::stoi(uen));
        s_.GLO_CodigoElegido = std::stoi(codigo);
    } catch (const std::exception&) {
        return false;
    }
    s_.GLO_NombreElegido = g.text(fila, ColRazonSocial);
    return true;
}

// While the session works on another UEN, an account of a UEN without its own account numerator
// cannot be changed from here.
bool MFRMGrillaMaestroCuentas::PermiteSimulacion() {
    if (!data::SimulaOtraUen(s_) || data::ExisteNumeradorSucursal(s_, s_.GLO_UenElegida, kNumeradorCuentas))
        return true;
    s_.GLO_Respuesta = static_cast<std::int32_t>(
        host().msgBox("Mientras simula otra Uen no se puede realizar la operación solicitada",
                      ui::msg::Critical, "Atención"));
    return false;
}

bool MFRMGrillaMaestroCuentas::ConfirmarAltaConPotenciales() {
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, kConsultaPotencialesSinCuenta);
    if (rs.eof() || rs[0].toInt32Or(0) <= 0) return true;
    return host().msgBox(
               "Existen Potenciales Clientes sin cuenta corriente abierta..!\r"
               "Si la cuenta que desea abrir, ya figura como Potencial Cliente, entonces deberá "
               "hacerlo desde la Modificación de Potencial Cliente. Si por el contrario, la cuenta no "
               "figura como Potencial Cliente, deberá continuar desde aquí.\r\r"
               "Desea continuar de todas maneras..?",
               ui::msg::YesNo | ui::msg::Question | ui::msg::DefaultButton2,
               "Atención") == ui::MsgResult::Yes;
}

void MFRMGrillaMaestroCuentas::SCMDAgregar_Click() {
    static const AccionGrilla kAgregar{"SCMDAgregar", "A", false, false, kEdicion};
    forms::ConManejoError(host(), false, [&] {
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), kAgregar.clave, 0))
            return false;
        if (!ConfirmarAltaConPotenciales()) return false;
        s_.GLO_Modo = *kAgregar.modo;
        s_.GLO_UenElegida = 0;
        s_.GLO_CodigoElegido = 0;
        if (Abrir(kAgregar)) VolverAGrilla();
        return true;
    });
}

void MFRMGrillaMaestroCuentas::SCMDModificar_Click() {
    Ejecutar(AccionDe("SCMDModificar"));
}

void MFRMGrillaMaestroCuentas::FSPRMaestroCuentas_RightClick(int columna, int fila) {
    ui::Grid& g = FSPRMaestroCuentas;
    if (fila < 1 || fila > g.maxRows() || !g.hasFocus()) return;
    // The menu acts on the row the pointer is on.
    if (fila != g.activeRow()) g.setActiveCell(fila, columna < 1 ? 1 : columna);
    popupMenu(MNUPopUpMenu);
}

// Shared master data: changed only at the central installation, by a supervisor or with one's consent.
void MFRMGrillaMaestroCuentas::SCMDInhabilitar_Click() {
    if (s_.GLO_Unidad != "C") {
        host().msgBox("Operación habilitada solo en central", ui::msg::Exclamation, "Advertencia");
    } else if (s_.GLO_EsSupervisor) {
        CambiarEstadoCuenta();
    } else {
        s_.GLO_Respuesta = false;
        {
            permisos::MFRMAutorizaTransaccion autoriza(s_);
            autoriza.PrimeraActivacion = true;
            autoriza.TipoAutorizacion = 1;
            autoriza.setCaption("Autoriza bloquear/desbloquear la cuenta");
            autoriza.Posicion_TOP = SFRMBotones.geometry().top - autoriza.height();
            autoriza.Posicion_LEFT = SCMDInhabilitar.geometry().left + SCMDInhabilitar.geometry().width;
            autoriza.showModal();
            autoriza.unload();
        }
        if (!s_.Finalizado && s_.GLO_Respuesta.toBoolOr(false)) CambiarEstadoCuenta();
    }
    // The grid keeps its rows and its current row.
    saltarRecarga_ = true;
    VolverAGrilla();
}

// Sends the opposite of what the row shows; the row takes the new state only when the call succeeded.
void MFRMGrillaMaestroCuentas::CambiarEstadoCuenta() {
    try {
        if (!LeerCuentaElegida()) return;
        ui::Grid& g = FSPRMaestroCuentas;
        const int fila = g.activeRow();
        const std::string actual = os::Trim(g.text(fila, ColDeshabilitado));
        const bool deshabilitar = actual.empty() || actual == "0";
        data::IniciarSP(s_, "Modi_MaestroCuentasDeshabil");
        data::AgregarArgumentoSP(s_, db::adSmallInt, data::ado::adParamInput, db::Value(s_.GLO_UenElegida));
        data::AgregarArgumentoSP(s_, db::adInteger, data::ado::adParamInput, db::Value(s_.GLO_CodigoElegido));
        data::AgregarArgumentoSP(s_, db::adBoolean, data::ado::adParamInput, db::Value(deshabilitar));
        if (!s_.GLO_SQLADO.ExecSP(s_.GLO_ConexionADO)) return;
        g.setValue(fila, ColDeshabilitado, deshabilitar ? "1" : "0");
        MostrarEstadoCuenta(fila);
    } catch (const std::exception&) {
    }
}

void MFRMGrillaMaestroCuentas::SCMDSeleccionar_Click() {
    if (!LeerCuentaElegida()) return;
    SalioconSeleccionar = true;
    s_.GLO_Respuesta = true;
    CerrarGrilla();
}

void MFRMGrillaMaestroCuentas::SCMDSalir_Click() {
    s_.GLO_Respuesta = false;
    s_.GLO_UenElegida = 0;
    s_.GLO_CodigoElegido = 0;
    CerrarGrilla();
}

void MFRMGrillaMaestroCuentas::CerrarGrilla() {
    MTMRBuscar.setEnabled(false);
    s_.GLO_Modo = modo_;
    hide();
}

}  // namespace accounts
