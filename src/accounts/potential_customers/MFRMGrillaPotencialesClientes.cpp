/*
 * Lists the potential customers that match the search fields and either hands the chosen one back
 * or opens the edit or contacts form on it. Consulta turns the fields into a query for the base
 * list window, and DespuesDeCargar sets the buttons by what came back. The chosen key travels in
 * the session: LeerPotencialElegido writes it from the active row, and Abrir and
 * SCMDSeleccionar_Click depend on that. GLO_Modo is shared with the forms opened from here, so
 * PrimeraActivacion saves it first and Cerrar puts it back.
 */
#include "accounts/potential_customers/MFRMGrillaPotencialesClientes.h"

#include "accounts/master/Cuenta.h"
#include "accounts/potential_customers/LectorPotencialesClientes.h"
#include "accounts/potential_customers/MFRMNovedadesPotencialesClientes.h"
#include "accounts/potential_customers/ZonaSegmento.h"
#include "business/ValidadoresCodigo.h"
#include "data/FuncionesAPIs.h"
#include "data/Numeradores.h"
#include "forms/Aperturas.h"
#include "forms/RegistroFormulario.h"
#include "lookups/AyudaBusqueda.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"

#include <exception>

namespace accounts {

namespace {

// Grid columns count from 1 and follow the order in disenoPotenciales. LeerPotencialElegido reads
// the key by these numbers, so moving a column there means changing them here.
enum Columna { ColUen = 1, ColCodigo, ColRazonSocial };

// The second value of each column names a field of the SELECT in Consulta, in the same order;
// DOMICILIO is the alias that kDomicilio gives the joined address.
lookups::DisenoAyuda disenoPotenciales() {
    return {.caption = "Maestro de Clientes Potenciales",
            .area = "SAR_SPRPOTENCIALESCLIENTES",
            .filasPagina = 14,
            .columnas = {{"UEN", "PCL_UENCLIENTEPOTENCIAL", 600, "INT"},
                         {"Código", "PCL_CODIGOCLIENTEPOTENCIAL", 900, "INT"},
                         {"Razon social", "PCL_RAZONSOCIAL", 3600},
                         {"Domicilio", "DOMICILIO", 3600},
                         {"Teléfono", "PCL_TELEFONO", 1800}}};
}

// An empty box reads as 0, which the filters take as "no condition". Text that is not a number, or
// is too large for an int, makes stoi throw.
std::int32_t entero(const ui::Edit& e) {
    const std::string v = e.value();
    return v.empty() ? 0 : std::stoi(v);
}

// The address as one text: street, number, block, floor and flat joined by blanks.
constexpr const char* kDomicilio =
    "RTRIM(COALESCE(PCL_CALLE, '')) || ' ' || CAST(COALESCE(PCL_NUMERO, 0) AS VARCHAR(6)) || ' ' || "
    "RTRIM(COALESCE(PCL_BLOQUE, '')) || ' ' || RTRIM(COALESCE(PCL_PISO, '')) || ' ' || "
    "RTRIM(COALESCE(PCL_DEPTO, '')) AS DOMICILIO";

}  // namespace

MFRMGrillaPotencialesClientes::MFRMGrillaPotencialesClientes(data::Session& s)
    : VentanaLista(s, "MFRMGrillaPotencialesClientes", "FSPRGrillaPotencialesClientes", disenoPotenciales()) {
    SCMDBuscar.setCaption("B&uscar");
    SCMDBuscar.setTabStop(false);
    SCMDBuscar.setLayoutRow(1);
    FTXTBuscar.setTabIndex(kTabCampos);
    FTXTBuscar.setLayoutRow(1);
    FTXTBuscar.setMaxLength(60);
    FTXTBuscar.setWidthChars(30);
    MOPTBuscarInicial.setCaption("al principio");
    MOPTBuscarInicial.setLayoutRow(1);
    MOPTBuscarLike.setCaption("en cualquier parte");
    MOPTBuscarLike.setLayoutRow(1);
    MOPTBuscarInicial.setValue(true);
    SCMDUen.setCaption("U&en");
    SCMDUen.setTabStop(false);
    SCMDUen.setLayoutRow(2);
    FPLIUen.setTabIndex(kTabCampos + 1);
    FPLIUen.setLayoutRow(2);
    FPLIUen.setRange("0", "9999");
    FTXTNombreuen.setLayoutRow(2);
    FTXTNombreuen.setReadOnly(true);
    FTXTNombreuen.setBackColor(ui::colors::ReadOnlyGreen);
    FTXTNombreuen.setTabStop(false);
    FTXTNombreuen.setWidthChars(30);
    FTXTNombreuen.setText("Todas las Uen");
    MLBLTipoCliente.setCaption("Tipo Cliente: ");
    MLBLTipoCliente.setLayoutRow(3);
    MDBCTipoCliente.setLayoutRow(3);
    MDBCTipoCliente.setTabIndex(kTabCampos + 2);
    MDBCTipoCliente.setStyle(ui::ComboBox::Style::DropDownList);
    MDBCTipoCliente.setWidthChars(14);
    for (const char* t : kTiposCliente) MDBCTipoCliente.addItem(t);
    // Item 0 is the empty type; Consulta filters by type only above it, so the list opens with
    // every type.
    MDBCTipoCliente.setListIndex(0);
    MLBLSegmento.setCaption("Segmento:");
    MLBLSegmento.setLayoutRow(4);
    FPLICodigoActividad.setLayoutRow(4);
    FPLICodigoActividad.setTabIndex(kTabCampos + 3);
    FTXTDescripcionActividad.setLayoutRow(4);
    MLBLZona.setCaption("Zona:");
    MLBLZona.setLayoutRow(5);
    FPLICodigoUbicacion.setLayoutRow(5);
    FPLICodigoUbicacion.setTabIndex(kTabCampos + 4);
    FTXTDescripcionUbicacion.setLayoutRow(5);
    for (ui::TextBox* t : {&FTXTDescripcionActividad, &FTXTDescripcionUbicacion}) {
        t->setReadOnly(true);
        t->setBackColor(ui::colors::ReadOnlyGreen);
        t->setTabStop(false);
        t->setWidthChars(30);
    }
    const struct {
        ui::Button& boton;
        const char* caption;
    } botones[] = {{SCMDAgregar, "&Agregar"},
                   {SCMDModificar, "&Modificar"},
                   {SCMDBorrar, "&Borrar"},
                   {SCMDSeleccionar, "Se&leccionar"},
                   {SCMDSalir, "&Salir"}};
    // The buttons follow the grid in tab order, in the order of the array: SCMDAgregar gets
    // kTabGrilla + 1 and SCMDSalir kTabGrilla + 5.
    int tab = kTabGrilla + 1;
    for (const auto& b : botones) {
        b.boton.setCaption(b.caption);
        b.boton.setTabIndex(tab++);
        b.boton.setLayoutRow(11);
    }
    MNUPopUpMenu.setCaption("PopUp");
    MNUPopUpMenu.setVisible(false);
    MNUGrillaContactos.setCaption("Contactos");

    SCMDBuscar.onClick = [this] { FTXTBuscar.setFocus(); };
    FTXTBuscar.onChange = [this] {
        // Text changes are ignored until tabla() answers true, so setting up the form does not
        // start a search.
        if (tabla()) Grilla_GotFocus();
    };
    // Leaving the search text goes straight to the grid, except towards SCMDSalir or the two
    // search options. Without these exceptions the focus would be pulled away before the user
    // could use them.
    FTXTBuscar.onLostFocus = [this] {
        if (activeControl() != &SCMDSalir && activeControl() != &MOPTBuscarInicial &&
            activeControl() != &MOPTBuscarLike)
            EnfocarGrilla();
    };
    for (ui::OptionButton* o : {&MOPTBuscarInicial, &MOPTBuscarLike})
        o->onKeyDown = [this, o](int& key, int) {
            // Enter moves on from the search options as from the fields.
            if (key != ui::keys::Return) return;
            if (ui::Control* siguiente = nextInTabOrder(o, false, true)) siguiente->setFocus();
            // A zero key marks Enter as used, so it does not also press the default button.
            key = 0;
        };
    FPLIUen.onLostFocus = [this] { FPLIUen_LostFocus(); };
    FPLICodigoActividad.onLostFocus = [this] { FPLICodigoActividad_LostFocus(); };
    FPLICodigoUbicacion.onLostFocus = [this] { FPLICodigoUbicacion_LostFocus(); };
    SCMDAgregar.onClick = [this] { Abrir("SCMDAgregar", "A", false); };
    SCMDModificar.onClick = [this] { Abrir("SCMDModificar", "M", false); };
    SCMDBorrar.onClick = [this] { Abrir("SCMDBorrar", "B", false); };
    MNUGrillaContactos.onClick = [this] { Abrir("MNUGrillaContactos", "M", true); };
    SCMDSeleccionar.onClick = [this] { SCMDSeleccionar_Click(); };
    SCMDSalir.onClick = [this] { Cerrar(); };
    grilla.onRightClick = [this](int, int columna, int fila, int, int) {
        FSPRGrillaPotencialesClientes_RightClick(columna, fila);
    };
    // The default buttons act on the active row, so they stop answering Enter once the focus is
    // elsewhere on the form.
    grilla.onLostFocus = [this] {
        if (activeControl() == &SCMDSalir) return;
        SCMDSeleccionar.setDefault(false);
        SCMDModificar.setDefault(false);
    };
}

// Openers set properties by name. PrimeraActivacion is passed to the base under the spelling
// "primeractivacion", Estimacion is kept here, and other names go to the base unchanged.
bool MFRMGrillaPotencialesClientes::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "PrimeraActivacion") return VentanaLista::AsignarPropiedad("primeractivacion", valor);
    if (nombre == "Estimacion") {
        Estimacion = valor.toBoolOr(false);
        return true;
    }
    return VentanaLista::AsignarPropiedad(nombre, valor);
}

void MFRMGrillaPotencialesClientes::PrimeraActivacion() {
    // The key is cleared first so that one chosen in an earlier list cannot pass for a choice made
    // here.
    s_.GLO_UenElegida = 0;
    s_.GLO_CodigoElegido = 0;
    modo_ = s_.GLO_Modo;
    // The layout must be known before the fields below are shown or hidden and before Consulta
    // builds its SQL, since both depend on it.
    zonaSegmento_ = forms::ConManejoError(host(), false, [&] { return DisenoZonaSegmento(s_); });
    for (ui::Control* c :
         {static_cast<ui::Control*>(&MLBLTipoCliente), static_cast<ui::Control*>(&MDBCTipoCliente),
          static_cast<ui::Control*>(&MLBLSegmento), static_cast<ui::Control*>(&FPLICodigoActividad),
          static_cast<ui::Control*>(&FTXTDescripcionActividad), static_cast<ui::Control*>(&MLBLZona),
          static_cast<ui::Control*>(&FPLICodigoUbicacion),
          static_cast<ui::Control*>(&FTXTDescripcionUbicacion)})
        c->setVisible(zonaSegmento_);
    PrepararLista();
    if (EsSeleccion()) {
        for (ui::Button* b : {&SCMDAgregar, &SCMDModificar, &SCMDSalir}) b->setEnabled(false);
    } else {
        SCMDSeleccionar.setEnabled(false);
    }
    EnfocarGrilla();
}

// Each filter adds a condition only when it holds a value, and its value is bound, not written
// into the SQL. In the zone-and-segment layout, UEN 3 with type item 4 adds
// PCL_UENCLIENTEPOTENCIAL = 3 and PCL_NOMBRECONYUGE = "Nuevo"; a segment and a zone of 0 add
// nothing.
lookups::ConsultaAyuda MFRMGrillaPotencialesClientes::Consulta() {
    lookups::ConsultaAyuda c;
    c.sql = std::string("SELECT PCL_UENCLIENTEPOTENCIAL, PCL_CODIGOCLIENTEPOTENCIAL, PCL_RAZONSOCIAL, ") +
            kDomicilio + ", PCL_TELEFONO FROM POTENCIALESCLIENTES ";
    // The outer join keeps customers that have no zone or segment row. Once a segment or zone is
    // asked for they drop out, because a null CEC column equals no number.
    if (zonaSegmento_)
        c.sql +=
            " LEFT OUTER JOIN ESTABLECIMIENTOSCAMPANIA ON CEC_UENPOTENCIALCLIENTE = PCL_UENCLIENTEPOTENCIAL "
            "AND "
            "CEC_CODIGOPOTENCIALCLIENTE = PCL_CODIGOCLIENTEPOTENCIAL ";
    if (MOPTBuscarLike.value())
        lookups::CondicionContiene(c, conexion(), "PCL_RAZONSOCIAL", FTXTBuscar.text());
    else
        lookups::CondicionDesde(c, "PCL_RAZONSOCIAL", FTXTBuscar.text());
    // An opener that sets Estimacion limits the list to the customers of one seller, whatever else
    // the user types.
    if (Estimacion)
        c.Donde("PCL_UENVENDEDOR = ? AND PCL_CODIGOVENDEDOR = ?",
                {db::Value(UenVendedorEstimacion), db::Value(CodigoVendedorEstimacion)});
    if (const std::int32_t uen = entero(FPLIUen); uen != 0)
        c.Donde("PCL_UENCLIENTEPOTENCIAL = ?", {db::Value(static_cast<std::int16_t>(uen))});
    // These fields are hidden in the other layout, where the join is left out too, so a CEC
    // condition there would name an unknown column. The customer type is stored in
    // PCL_NOMBRECONYUGE.
    if (zonaSegmento_) {
        if (MDBCTipoCliente.listIndex() > 0)
            c.Donde("PCL_NOMBRECONYUGE = ?", {db::Value(os::Trim(MDBCTipoCliente.text()))});
        if (const std::int32_t segmento = entero(FPLICodigoActividad); segmento != 0)
            c.Donde("CEC_CAMPANIA = ?", {db::Value(segmento)});
        if (const std::int32_t zona = entero(FPLICodigoUbicacion); zona != 0)
            c.Donde("CEC_ESTABLECIMIENTO = ?", {db::Value(zona)});
    }
    return c;
}

std::string MFRMGrillaPotencialesClientes::Orden() {
    // The key follows the name so that customers with the same name keep a fixed order from one
    // load to the next.
    return " ORDER BY PCL_RAZONSOCIAL, PCL_UENCLIENTEPOTENCIAL, PCL_CODIGOCLIENTEPOTENCIAL";
}

void MFRMGrillaPotencialesClientes::DespuesDeCargar() {
    (EsSeleccion() ? SCMDSeleccionar : SCMDModificar).setDefault(true);
    const bool hay = GR_Det && !GR_Det->EsFin() && grilla.maxRows() > 0;
    if (!hay) {
        host().msgBox("No Hay Registros para Visualizar", ui::msg::Exclamation, "Advertencia");
        // PrimeraActivacion disables these two buttons in selection mode. With no rows they are
        // the ways on, to add a customer or to leave, so they are enabled in either mode.
        SCMDAgregar.setEnabled(true);
        SCMDSalir.setEnabled(true);
        SCMDModificar.setEnabled(false);
        SCMDSeleccionar.setEnabled(false);
        SCMDAgregar.setFocus();
    } else if (EsSeleccion()) {
        // Undoes the enabling above when a later search in selection mode finds rows again.
        for (ui::Button* b : {&SCMDAgregar, &SCMDModificar, &SCMDSalir}) b->setEnabled(false);
        SCMDSeleccionar.setEnabled(true);
    }
}

void MFRMGrillaPotencialesClientes::ElegirFila() {
    if (EsSeleccion())
        SCMDSeleccionar_Click();
    else
        Abrir("SCMDModificar", "M", false);
}

// Copies the key and name of the active row into the session. It answers false, and the caller
// stops, when no data row is active, when a key cell is blank, or when one is not a number.
bool MFRMGrillaPotencialesClientes::LeerPotencialElegido() {
    const int fila = grilla.activeRow();
    if (fila < 1 || fila > grilla.maxRows()) return false;
    const std::string uen = os::Trim(grilla.text(fila, ColUen)),
                      codigo = os::Trim(grilla.text(fila, ColCodigo));
    if (uen.empty() || codigo.empty()) return false;
    try {
        s_.GLO_UenElegida = static_cast<std::int16_t>(std::stoi(uen));
        s_.GLO_CodigoElegido = std::stoi(codigo);
    } catch (const std::exception&) {
        return false;
    }
    s_.GLO_NombreElegido = grilla.text(fila, ColRazonSocial);
    return true;
}

void MFRMGrillaPotencialesClientes::Abrir(const char* clave, const char* modo, bool contactos) {
    forms::ConManejoError(host(), false, [&] {
        // The permission is asked for the control that was used (clave) on this form, before the
        // session key or mode is touched.
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), clave, 0)) return false;
        const bool alta = std::string_view(modo) == "A";
        // An add needs no row, so it works on an empty list; the zero key keeps the last chosen
        // customer out of the new one.
        if (alta) {
            s_.GLO_UenElegida = 0;
            s_.GLO_CodigoElegido = 0;
        } else {
            if (!LeerPotencialElegido()) return false;
            // While another UEN is simulated, an existing customer can be opened only if the
            // customer's UEN has the kNumeradorCuentas numerator. An add skips this check.
            if (data::SimulaOtraUen(s_) &&
                !data::ExisteNumeradorSucursal(s_, s_.GLO_UenElegida, kNumeradorCuentas)) {
                host().msgBox("Mientras simula otra Uen no se puede realizar la operación solicitada",
                              ui::msg::Critical, "Atención");
                return false;
            }
        }
        s_.GLO_Modo = modo;
        forms::Apertura a{
            s_, contactos ? "MFRMGrillaMaestroCuentasContactos" : "MFRMNovedadesPotencialesClientes"};
        a.llamador = this;
        a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
        // The contacts form gets the key and name as properties. The edit form gets only
        // PrimeraActivacion, while the key and mode stand in the session.
        if (contactos) {
            a.propiedades.emplace_back("FPLIUen", db::Value(s_.GLO_UenElegida));
            a.propiedades.emplace_back("FPLICodigoCuenta", db::Value(s_.GLO_CodigoElegido));
            a.propiedades.emplace_back("FTXTNombre", db::Value(s_.GLO_NombreElegido));
        }
        forms::AbrirFormularioOAvisar(a);
        SFRMFondo.refresh();
        // If the grid already has the focus, setting it again is no change of focus, so its
        // handler is called directly.
        if (activeControl() == &grilla)
            Grilla_GotFocus();
        else
            grilla.setFocus();
        return true;
    });
}

void MFRMGrillaPotencialesClientes::FPLIUen_LostFocus() {
    // Going to SCMDSalir skips the check, so a wrong code does not open a lookup on the way out.
    if (activeControl() == &SCMDSalir) return;
    forms::ConManejoError(host(), false, [&] {
        const std::int16_t uen = static_cast<std::int16_t>(entero(FPLIUen));
        if (uen == 0) {
            FTXTNombreuen.setText("Todas las Uen");
            return true;
        }
        // A UEN whose name is null still counts as found and shows a blank name; the lookup opens
        // only when there is no such row.
        if (auto nombre = NombreUen(s_, uen)) {
            FTXTNombreuen.setText(*nombre);
            return true;
        }
        forms::Apertura a{s_, "MFRMGrillaUen"};
        a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
        // The lookup runs in mode "S", and the mode is restored right after it, because this form
        // and those it opens share GLO_Modo.
        const std::string modo = s_.GLO_Modo;
        s_.GLO_Modo = "S";
        const bool abierta = forms::AbrirFormularioOAvisar(a);
        s_.GLO_Modo = modo;
        // Closing the lookup without a choice returns the filter to 0, all UENs. An unknown code
        // such as 99 therefore does not stay in the box and empty the list.
        if (abierta && !a.resultado["Numerouen"].isNull()) {
            FPLIUen.setText(a.resultado["Numerouen"].toText());
            FTXTNombreuen.setText(a.resultado["NombreUen"].toText());
        } else {
            FPLIUen.setText("0");
            FTXTNombreuen.setText("Todas las Uen");
        }
        return true;
    });
}

void MFRMGrillaPotencialesClientes::FPLICodigoActividad_LostFocus() {
    if (activeControl() == &SCMDSalir || !zonaSegmento_) return;
    forms::ConManejoError(host(), false, [&] {
        const std::int32_t codigo = entero(FPLICodigoActividad);
        // Zero means no segment filter, so the old description is cleared and no lookup runs.
        if (codigo == 0) {
            FTXTDescripcionActividad.setText("");
            return true;
        }
        TomarActividad(s_, codigo, FPLICodigoActividad, FTXTDescripcionActividad);
        return true;
    });
}

void MFRMGrillaPotencialesClientes::FPLICodigoUbicacion_LostFocus() {
    if (activeControl() == &SCMDSalir || !zonaSegmento_) return;
    forms::ConManejoError(host(), false, [&] {
        const std::int32_t codigo = entero(FPLICodigoUbicacion);
        // Zero lifts the zone filter in the same way; a description left here would suggest that
        // it still applies.
        if (codigo == 0) {
            FTXTDescripcionUbicacion.setText("");
            return true;
        }
        TomarZona(s_, codigo, FPLICodigoUbicacion, FTXTDescripcionUbicacion, "Tabla de Zona");
        return true;
    });
}

void MFRMGrillaPotencialesClientes::FSPRGrillaPotencialesClientes_RightClick(int columna, int fila) {
    // Clicks outside the data rows, such as on the header, open no menu, nor do clicks while the
    // focus is elsewhere.
    if (fila < 1 || fila > grilla.maxRows() || !grilla.hasFocus()) return;
    // The menu command works on the active row through LeerPotencialElegido, so the clicked row
    // becomes active first. A click left of column 1 takes column 1.
    if (fila != grilla.activeRow()) grilla.setActiveCell(fila, columna < 1 ? 1 : columna);
    popupMenu(MNUPopUpMenu);
}

void MFRMGrillaPotencialesClientes::SCMDSeleccionar_Click() {
    // Without a usable row the form stays open and GLO_Respuesta is left alone, so the opener is
    // not told of a choice.
    if (!LeerPotencialElegido()) {
        grilla.setFocus();
        return;
    }
    s_.GLO_Respuesta = true;
    Cerrar();
}

void MFRMGrillaPotencialesClientes::Cerrar() {
    // Abrir leaves "A", "M" or "B" in GLO_Modo, so the opener's own mode must be put back before
    // control returns to it.
    s_.GLO_Modo = modo_;
    forms::LiberarFormulario(fare, *this);
    GR_Det.reset();
    hide();
}

}  // namespace accounts
