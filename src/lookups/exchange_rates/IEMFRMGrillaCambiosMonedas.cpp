/*
 * Lists the daily rates under two date filters and a currency filter, and opens the entry windows
 * and the report from that list. Leaving a filter runs its check, which decides through
 * RecargaHabilitada whether the grid may load; a load builds its query from the fields, and
 * DespuesDeCargar then enables the buttons that need a row. GR_Det, the current result, is shared
 * by the cell texts, the buttons and the entry windows. Each entry follows one path: ask the
 * permission, remember the row, show the window modally, unload it, and return to the grid for a
 * new load.
 */
#include "lookups/exchange_rates/IEMFRMGrillaCambiosMonedas.h"

#include "forms/OrdenGrilla.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "lookups/exchange_rates/FechasCambios.h"
#include "lookups/exchange_rates/IEMFRMCambiosMonedas.h"
#include "lookups/exchange_rates/IEMFRMCambiosMonedasFechas.h"
#include "lookups/exchange_rates/LectorCambiosMonedas.h"
#include "lookups/exchange_rates/ListaMonedas.h"
#include "reports/CampoVB.h"
#include "reports/ImprimirReporte.h"
#include "reports/Reportes.h"
#include "security/Permisos.h"
#include "treasury/library/Monedas.h"

namespace lookups {

namespace {

// The two sortable columns: each order ends on the other key, so that the rows of one day (or one
// currency) come in a fixed order and a remembered row is found again.
constexpr const char* kOrdenFecha = "1¶CMD_FECHA²2¶CMD_MONEDA";
constexpr const char* kOrdenMoneda = "2¶CMD_MONEDA²1¶CMD_FECHA";

// Nombre Moneda repeats the field CMD_MONEDA, whose code TextoCelda turns into the name. That
// method knows the column by its position, so moving or inserting a column before it means
// changing the number there too.
DisenoAyuda disenoCambios() {
    return {.caption = "Cambios de Monedas",
            .area = "SAR_SPRCAMBIOS",
            .filasPagina = 22,
            .ordenPorDefecto = kOrdenFecha,
            .columnas = {{"Fecha", "CMD_FECHA", 1230, "TXT", kOrdenFecha, "AAAAMMDD"},
                         {"Moneda", "CMD_MONEDA", 900, "INT", kOrdenMoneda},
                         {"Nombre Moneda", "CMD_MONEDA", 3300, "TXT"},
                         {"Cambio", "CMD_CAMBIO", 1500, "DBL"},
                         {"Cambio Compra", "CMD_CAMBIOCOMPRA", 1500, "DBL"}},
            .cargaCondicionada = true};
}

// The report types of the listing call's values: text and Long.
constexpr const char* kTexto = "1";
constexpr const char* kLargo = "3";

}  // namespace

IEMFRMGrillaCambiosMonedas::IEMFRMGrillaCambiosMonedas(data::Session& s)
    : VentanaLista(s, "IEMFRMGrillaCambiosMonedas", "FSPRGrillaCambios", disenoCambios()) {
    // The button only labels the date filters.
    SCMDFecha.setCaption("&Fecha :");
    SCMDFecha.setTabStop(false);
    SCMDFecha.setLayoutRow(1);
    // The three filters take consecutive tab positions from kTabCampos on: from-date, to-date,
    // currency.
    FMSKFechaDesde.setTabIndex(kTabCampos);
    FMSKFechaDesde.setLayoutRow(1);
    FMSKFechaHasta.setTabIndex(kTabCampos + 1);
    FMSKFechaHasta.setLayoutRow(1);
    MLBLMoneda.setCaption("Moneda :");
    MLBLMoneda.setLayoutRow(2);
    McboMoneda.setTabIndex(kTabCampos + 2);
    McboMoneda.setLayoutRow(2);
    McboMoneda.setWidthChars(48);
    const struct {
        ui::Button& boton;
        const char* caption;
    } botones[] = {{SCMDConsultar, "&Consultar"},  {SCMDAgregar, "&Agregar"},
                   {SCMDActualizar, "&Modificar"}, {SCMDEliminar, "&Eliminar"},
                   {ScmdListar, "&Listar"},        {ScmdCambiosentreFechas, "&Cambios entre Fechas"},
                   {SCMDSalir, "&Salir"}};
    // Tab positions follow the order of the array, starting just after the grid, so moving an
    // entry there also moves its button in the tab order.
    int tab = kTabGrilla + 1;
    for (const auto& b : botones) {
        b.boton.setCaption(b.caption);
        b.boton.setTabIndex(tab++);
        b.boton.setLayoutRow(11);
    }

    // The second argument is the key the permission is asked under. For Modificar and Eliminar it
    // is not spelled like the button's member name, so it should not be derived from it.
    SCMDConsultar.onClick = [this] { AbrirCambio(4, "SCMDConsultar"); };
    SCMDActualizar.onClick = [this] { AbrirCambio(2, "ScmdActualizar"); };
    SCMDEliminar.onClick = [this] { AbrirCambio(3, "ScmdEliminar"); };
    SCMDAgregar.onClick = [this] { SCMDAgregar_Click(); };
    ScmdCambiosentreFechas.onClick = [this] { ScmdCambiosentreFechas_Click(); };
    ScmdListar.onClick = [this] { ScmdListar_Click(); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
    Filtro(FMSKFechaDesde, [this] { return ValidarFechaFiltro(FMSKFechaDesde, true); });
    Filtro(FMSKFechaHasta, [this] { return ValidarFechaFiltro(FMSKFechaHasta, false); });
    Filtro(McboMoneda, [this] { return forms::ValidarCombo(*this, McboMoneda, "Codigo Moneda"); });
}

IEMFRMGrillaCambiosMonedas::~IEMFRMGrillaCambiosMonedas() = default;

// Sets the opening filters by name, matching upper and lower case exactly; names not matched here
// go to the base class. A null currency becomes 0, which means no currency filter.
// PrimeraActivacion copies these values into the fields, so they have to be assigned before it
// runs.
bool IEMFRMGrillaCambiosMonedas::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "ParFechaDesde") {
        ParFechaDesde = valor.toText();
    } else if (nombre == "ParFechaHasta") {
        ParFechaHasta = valor.toText();
    } else if (nombre == "parmoneda") {
        parmoneda = valor.isNull() ? std::int16_t{0} : valor.toInt16();
    } else {
        return VentanaLista::AsignarPropiedad(nombre, valor);
    }
    return true;
}

// ---- first activation

void IEMFRMGrillaCambiosMonedas::PrimeraActivacion() {
    PrepararLista();
    // The list must be filled before parmoneda is assigned to it further down, since a currency
    // can be selected only among entries that exist.
    LlenarMonedasCambios(conexion(), McboMoneda);
    if (Action == 6) {
        setCaption("Actualización de Cambios de Monedas");
        for (ui::Button* b : {&SCMDConsultar, &SCMDAgregar, &SCMDActualizar, &SCMDEliminar, &ScmdListar,
                              &ScmdCambiosentreFechas})
            b->setVisible(true);
        SCMDAgregar.setEnabled(true);
        ScmdCambiosentreFechas.setEnabled(true);
        // These four act on a row or on the list, so they wait until DespuesDeCargar finds rows.
        // Agregar and Cambios entre Fechas need none and work from the start.
        for (ui::Button* b : {&SCMDActualizar, &SCMDEliminar, &SCMDConsultar, &ScmdListar})
            b->setEnabled(false);
    } else if (Action == 4) {
        setCaption("Consulta de Cambios de Monedas");
        forms::CerrarConEscape(SCMDSalir);
        for (ui::Button* b : {&SCMDAgregar, &SCMDActualizar, &SCMDEliminar, &ScmdCambiosentreFechas})
            b->setVisible(false);
        for (ui::Button* b : {&SCMDConsultar, &ScmdListar}) {
            b->setVisible(true);
            b->setEnabled(false);
        }
    }
    if (Action == 4 || Action == 6) {
        // With -1 no currency is chosen, which the conFiltro test below counts as no filter.
        McboMoneda.setListIndex(-1);
        std::string valor;
        if (parmoneda > 0)
            forms::CMAsignaControl(*this, McboMoneda, false, "", valor = std::to_string(parmoneda));
        if (!ParFechaDesde.empty())
            forms::CMAsignaControl(*this, FMSKFechaDesde, false, "DD/MM/AAAA", valor = ParFechaDesde);
        if (!ParFechaHasta.empty())
            forms::CMAsignaControl(*this, FMSKFechaHasta, false, "DD/MM/AAAA", valor = ParFechaHasta);
    }
    setMousePointer(ui::MousePointer::Default);
    forms::MostrarMensajeEstado(host());
    // Tests the fields rather than the Par values, so a value that did not get into its field does
    // not count as a filter.
    const bool conFiltro = !TextoFecha(*this, FMSKFechaDesde).empty() ||
                           !TextoFecha(*this, FMSKFechaHasta).empty() || McboMoneda.listIndex() >= 0;
    if (conFiltro)
        EnfocarGrilla();
    else if (activeControl() != &FMSKFechaDesde)
        FMSKFechaDesde.setFocus();
}

// ---- filters

void IEMFRMGrillaCambiosMonedas::Filtro(ui::Control& campo, std::function<bool()> validar) {
    // The check is moved into the handler because the parameter ends with this call, while campo
    // is held by reference and must be a control that lives as long as the handler.
    campo.onLostFocus = [this, &campo, validar = std::move(validar)] {
        // A loss of focus that is cancelled here leaves the load flag as it was.
        if (forms::CMCancelLostFocus(*this, campo, {&SCMDSalir})) return;
        forms::DefinicionTabla* t = tabla();
        if (!t) return;
        // Lowered before the check runs, so that a grid receiving the focus meanwhile does not
        // load with an unchecked filter. Only a check that passes raises it again.
        t->RecargaHabilitada = false;
        bool bien = false;
        try {
            bien = validar();
        } catch (const std::exception& e) {
            // A check that could not be made keeps the grid from loading.
            forms::MostrarError(host(), e);
        }
        if (bien) t->RecargaHabilitada = true;
    };
}

bool IEMFRMGrillaCambiosMonedas::ValidarFechaFiltro(ui::MaskBox& campo, bool esDesde) {
    // Passing false for mandatory lets an empty filter through, leaving that side of the range
    // open. With 10/03/2024 as from-date and 05/03/2024 as to-date, leaving either field reports
    // the error on that field.
    const std::string error =
        ErrorFecha(*this, campo, false, esDesde ? &FMSKFechaHasta : &FMSKFechaDesde, esDesde);
    if (error.empty()) return true;
    forms::MostrarErrorValidacion(*this, campo, error);
    return false;
}

// ---- the list

ConsultaAyuda IEMFRMGrillaCambiosMonedas::Consulta() {
    // The fields are read at each call, so a reload follows the filters as they stand. An empty
    // date goes to the query as no date.
    return ConsultaCambiosMonedas(FechaDeCampo(*this, FMSKFechaDesde), FechaDeCampo(*this, FMSKFechaHasta),
                                  MonedaElegida(McboMoneda));
}

std::string IEMFRMGrillaCambiosMonedas::TextoCelda(int columna, const ColumnaAyuda& col) {
    if (!GR_Det || GR_Det->EsFin()) return {};
    // Columns count from 1 here, so 3 is Nombre Moneda. Its name is looked up from the row's
    // currency code, and the other columns take the base class's text.
    if (columna == 3) return treasury::ObtenerDenominacionMoneda(s_, GR_Det->Campo(col.campo).toInt16());
    return VentanaLista::TextoCelda(columna, col);
}

void IEMFRMGrillaCambiosMonedas::DespuesDeCargar() {
    forms::DefinicionTabla* t = tabla();
    if (!t) return;
    // A load that failed leaves the grid empty.
    if (!GR_Det) {
        grilla.setMaxRows(0);
        t->CantidadFilas = 0;
    }
    // True only with a result that stands on a row and a counted number of rows above zero; the
    // buttons that read GR_Det or list the rows depend on it.
    const bool hay = GR_Det && !GR_Det->EsFin() && t->CantidadFilas > 0;
    if (Action == 6) {
        SCMDActualizar.setEnabled(hay);
        SCMDEliminar.setEnabled(hay);
    }
    if (Action == 4 || Action == 6) {
        SCMDConsultar.setEnabled(hay);
        ScmdListar.setEnabled(hay);
    }
}

void IEMFRMGrillaCambiosMonedas::ElegirFila() {
    if (!GR_Det || GR_Det->EsFin()) return;
    // Done before AbrirCambio asks the permission, so the chosen row is remembered even when the
    // window is refused.
    RecordarFila(GR_Det.get());
    if (Action == 6) AbrirCambio(2, "ScmdActualizar");
    if (Action == 4) AbrirCambio(4, "SCMDConsultar");
    SFRMFondo.refresh();
    setMousePointer(ui::MousePointer::Default);
}

// Stores the row's keys for the next load to select it again. The row may come from the grid's
// result or from a separate one, as for a rate just added. Agregar passes GR_Det without testing
// it, so fila can be null.
void IEMFRMGrillaCambiosMonedas::RecordarFila(forms::ResultadoGrilla* fila) {
    if (forms::DefinicionTabla* t = tabla()) forms::GuardarClaves(*this, *t, fila);
}

void IEMFRMGrillaCambiosMonedas::VolverALaGrilla() {
    SFRMFondo.refresh();
    setMousePointer(ui::MousePointer::Default);
    // The grid loads on its focus; when it holds it already, it is loaded here.
    if (activeControl() == &grilla)
        Grilla_GotFocus();
    else
        grilla.setFocus();
}

// ---- the buttons

bool IEMFRMGrillaCambiosMonedas::Permitido(const char* clave) {
    // The permission is identified by subsystem, window name and key together, so renaming the
    // window or a key asks for a different permission.
    return permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), clave, 0);
}

void IEMFRMGrillaCambiosMonedas::AbrirCambio(std::uint8_t accion, const char* clave) {
    forms::ConManejoError(host(), false, [&] {
        if (!Permitido(clave)) return false;
        // Without a current row there is nothing to open. The test comes before the hourglass is
        // set, so leaving here does not leave the pointer changed.
        if (!GR_Det || GR_Det->EsFin()) return false;
        setMousePointer(ui::MousePointer::Hourglass);
        RecordarFila(GR_Det.get());
        // A local object: if a later step throws, its destructor still gives up the row's lock.
        IEMFRMCambiosMonedas cambio(s_);
        cambio.Action = accion;
        cambio.primeractivacion = true;
        cambio.TABLA = this;
        cambio.GS_Cla_RAE_FECHA = GR_Det->Campo("CMD_FECHA").toDate().ddmmyyyy();
        cambio.GS_Cla_RAE_MONEDA = GR_Det->Campo("CMD_MONEDA").toText();
        // A rate without a value becomes 0, which the entry window shows as an empty field.
        cambio.parcambio = GR_Det->Campo("CMD_CAMBIO").toCurrencyOr({});
        cambio.parcambiocompra = GR_Det->Campo("CMD_CAMBIOCOMPRA").toCurrencyOr({});
        cambio.showModal();
        cambio.unload();
        // The reload comes after the unload, when the lock is already given up, and runs whether
        // the user accepted or cancelled.
        VolverALaGrilla();
        return true;
    });
}

void IEMFRMGrillaCambiosMonedas::SCMDAgregar_Click() {
    forms::ConManejoError(host(), false, [&] {
        if (!Permitido("SCMDAgregar")) return false;
        setMousePointer(ui::MousePointer::Hourglass);
        RecordarFila(GR_Det.get());
        IEMFRMCambiosMonedas cambio(s_);
        cambio.Action = 1;
        cambio.primeractivacion = true;
        cambio.TABLA = this;
        cambio.GS_Cla_RAE_MONEDA = CodigoMonedaElegida(McboMoneda);
        cambio.showModal();
        // The rate saved is the row the reload selects; without one the row remembered stays.
        const std::optional<db::DateTime> dia = db::DateTime::parse(cambio.GS_Cla_RAE_FECHA);
        // The currency alone does not show that anything was entered, as it was proposed from the
        // filter above. The day does: the window opens with it empty and fills it only on
        // accepting an addition.
        if (dia && !cambio.GS_Cla_RAE_MONEDA.empty()) {
            ResultadoAyuda nuevo(LeerCambioMoneda(
                conexion(), *dia, static_cast<std::int16_t>(std::stoi(cambio.GS_Cla_RAE_MONEDA))));
            // Day and currency are filled in even when the save failed, so the rate is remembered
            // only if it was really found in the table.
            if (!nuevo.EsFin()) RecordarFila(&nuevo);
        }
        cambio.unload();
        VolverALaGrilla();
        return true;
    });
}

void IEMFRMGrillaCambiosMonedas::ScmdCambiosentreFechas_Click() {
    forms::ConManejoError(host(), false, [&] {
        if (!Permitido("ScmdCambiosentreFechas")) return false;
        setMousePointer(ui::MousePointer::Hourglass);
        RecordarFila(GR_Det.get());
        IEMFRMCambiosMonedasFechas cambios(s_);
        cambios.Action = 1;
        cambios.primeractivacion = true;
        cambios.TABLA = this;
        cambios.GS_Cla_RAE_MONEDA = CodigoMonedaElegida(McboMoneda);
        cambios.showModal();
        cambios.unload();
        // The range may have replaced rates among the rows shown, so the old rows are dropped
        // before the grid loads again.
        grilla.setMaxRows(0);
        VolverALaGrilla();
        return true;
    });
}

void IEMFRMGrillaCambiosMonedas::ScmdListar_Click() {
    try {
        if (!Permitido("ScmdListar")) return;
        reports::Reportes& r = reportesPropios_.obtener(s_, Reportes);
        const std::optional<db::DateTime> desde = FechaDeCampo(*this, FMSKFechaDesde);
        const std::optional<db::DateTime> hasta = FechaDeCampo(*this, FMSKFechaHasta);
        reports::ColeccionCampos& valores = r.GLO_ParametrosReporte;
        // Days go to the listing as yyyymmdd text, and an empty end becomes a wide limit: with
        // only 05/03/2024 as from-date the call gets "20240305" and "99991231".
        reports::AgregarParametroReporte(valores, 1, kTexto,
                                         db::Value(desde ? desde->yyyymmdd() : "19000101"));
        reports::AgregarParametroReporte(valores, 2, kTexto,
                                         db::Value(hasta ? hasta->yyyymmdd() : "99991231"));
        reports::AgregarParametroReporte(valores, 3, kLargo,
                                         db::Value(std::int32_t{MonedaElegida(McboMoneda)}));
        reports::SolicitudReporte pedido;
        pedido.ArchivoReporte = r.RutaReporte("CotizacionesMonedas.rpt");
        pedido.Destino = "P";
        pedido.Copias = 1;
        pedido.Controles.fill(true);
        pedido.OrigenDatos = "OLEDB";
        pedido.Titulo = caption();
        // The values travel inside TextoSQL, built from valores on the next line, so no separate
        // parameters are handed over.
        pedido.Parametros = nullptr;
        pedido.TextoSQL = reports::ArmarExecReporte("List_CotizacionesMonedas", valores);
        reports::ImprimirReporte(r, pedido);
    } catch (const reports::ErrorReporte&) {
        // The report window said why it could not list.
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "ScmdListar - ");
    }
}

void IEMFRMGrillaCambiosMonedas::SCMDSalir_Click() {
    forms::ConManejoError(host(), false, [&] {
        forms::LiberarFormulario(fare, *this);
        // GR_Det_Cambios is a reference to this same pointer, so it becomes empty too, and the
        // methods that test GR_Det then find no result.
        GR_Det.reset();
        hide();
        return true;
    });
}

}  // namespace lookups
