/*
 * Lists the articles under filters for rubro, active state, cuenta y orden, cost list and scale
 * weighing, and opens from there the edit form, the GTIN browse and the printed report. Presets
 * sets the filters before the first load, Consulta turns them into conditions at each load, and
 * ListaCargada then sets the buttons by mode and by whether rows came back. A changed filter does
 * not query by itself: it sends the focus to the grid, which lists again. The report reads the
 * same controls, so it must be kept in step with Consulta.
 */
#include "catalogs/MFRMGrillaArticulo.h"

#include "business/ValidadoresCodigo.h"
#include "documents/catalog/BanderaTemporal.h"
#include "platform/os/Text.h"
#include "reports/CampoVB.h"
#include "reports/ImprimirReporte.h"

namespace catalogs {

namespace {

// Presets also locks the rubro field this way when the caller fixes it, and FTXTRubro_Validate
// recognises that by readOnly().
void Bloquear(ui::TextBox& campo) {
    campo.setReadOnly(true);
    campo.setBackColor(15004891);
}

}  // namespace

// The article as "rubro-000123", the currency's acronym ("" without one) and whether the article has
// GTIN rows (traceability), beside its own columns.
constexpr const char* kSelectArticulos =
    "SELECT TRIM(ART_RUBRO) || '-' || SUBSTR('000000', 1, 6 - LENGTH(CAST(ART_ARTICULO AS VARCHAR(10)))) || "
    "CAST(ART_ARTICULO AS VARCHAR(10)) AS CLAVEARTICULO, ART_RUBRO, ART_SUBRUBRO, ART_ARTICULO, "
    "ART_DESCRIPCION, ENV_DESCRIPCION, UNI_ABREVIATURA, ART_ENVASECONTENIDO, "
    "COALESCE((SELECT MON_SIGLA FROM IEMONEDAS WHERE MON_CODIGO = ART_MONEDA), '') AS MON_SIGLA, "
    "CAST(ART_PRECIOVENTA AS REAL) AS ART_PRECIOVENTA, ART_LISTACOSTO, ART_CUENTAYORDEN, "
    "CASE WHEN EXISTS (SELECT 1 FROM SNSAARTICULOS WHERE SAR_RUBRO = ART_RUBRO AND SAR_SUBRUBRO = "
    "ART_SUBRUBRO AND SAR_ARTICULO = ART_ARTICULO) THEN 1 ELSE 0 END AS TRAZABILIDAD "
    "FROM ARTICULOS JOIN ENVASES ON ENV_CODIGO = ART_TIPOENVASE JOIN UNIDADES ON UNI_CODIGO = ART_UNIDAD";

// The thirteen columns and the thirteen sort entries below match by position, so a column added or
// moved needs the same change in both. The description is the fifth column, which makes the base's
// default order "5¶ART_DESCRIPCION".
MFRMGrillaArticulo::MFRMGrillaArticulo(data::Session& s)
    : GrillaArticulos(s, "MFRMGrillaArticulo", "FSPRGrillaArticulo", "Tabla de Artículos",
                      {{"Artículo", "CLAVEARTICULO", 1000, "TXT", ""},
                       {"Rb.", "ART_RUBRO", 420, "TXT", ""},
                       {"Sub rubro", "ART_SUBRUBRO", 0, "TXT", ""},
                       {"Articulo", "ART_ARTICULO", 900, "INT", ""},
                       {"Descripción", "ART_DESCRIPCION", 3600, "TXT", ""},
                       {"Envase", "ENV_DESCRIPCION", 1200, "TXT", ""},
                       {"Unidad", "UNI_ABREVIATURA", 800, "TXT", ""},
                       {"Admin- istración", "ART_ENVASECONTENIDO", 1800, "TXT", ""},
                       {"", "MON_SIGLA", 500, "TXT", ""},
                       {"Precio", "ART_PRECIOVENTA", 1100, "DBL", ""},
                       {"LC", "ART_LISTACOSTO", 400, "INT", ""},
                       {"CyO", "ART_CUENTAYORDEN", 450, "INT", ""},
                       {"Traz", "TRAZABILIDAD", 500, "INT", ""}}) {
    Edicion({.formulario = "MFRMNovedadesarticulos"});
    // The header sort: any column; the list is read in description order again by the next query.
    Ordenar(
        {.columnas = {"ART_RUBRO {d}, ART_ARTICULO {d}", "ART_RUBRO {d}, ART_ARTICULO",
                      "ART_SUBRUBRO {d}, ART_ARTICULO", "ART_ARTICULO {d}, ART_RUBRO", "ART_DESCRIPCION {d}",
                      "ENV_DESCRIPCION {d}, ART_DESCRIPCION", "UNI_ABREVIATURA {d}, ART_DESCRIPCION",
                      "ART_ENVASECONTENIDO {d}, ART_DESCRIPCION", "MON_SIGLA {d}, ART_DESCRIPCION",
                      "ART_PRECIOVENTA {d}, ART_DESCRIPCION", "ART_LISTACOSTO {d}, ART_DESCRIPCION",
                      "ART_CUENTAYORDEN {d}, ART_DESCRIPCION", "TRAZABILIDAD {d}, ART_DESCRIPCION"},
         .columnaInicial = kColumnaDescripcion});
    BusquedaTemporizada(kIntervaloBusqueda);
    ListaVacia("No Hay Registros para Visualizar", ui::msg::Critical);
    MLBLRubro.setCaption("&Rubro:");
    FTXTRubro.setMaxLength(2);
    Bloquear(FTXTRubroDescripcion);
    MLBLActivo.setCaption("&Activo:");
    MLBLCyO.setCaption("&Cuenta y Orden:");
    MLBLListaCosto.setCaption("&Participa en Lista de Costo:");
    for (ui::ComboBox* c : {&MCBXActivo, &MCBXCyO, &MCBXListaCosto})
        c->setStyle(ui::ComboBox::Style::DropDownList);
    MCBXActivo.addItem("Solo Activos", 1);
    MCBXActivo.addItem("Solo NO Activos", 0);
    MCBXActivo.addItem("Todos", -1);
    MCBXCyO.addItem("Todos", -1);
    MCBXCyO.addItem("Solo los habilitados", 1);
    MCBXCyO.addItem("Solo los NO habilitados", 0);
    MCBXListaCosto.addItem("Todos", -1);
    MCBXListaCosto.addItem("Solo los Habilitados", 1);
    MCBXListaCosto.addItem("Solo los NO habilitados", 0);
    MCHKSoloAdmiteBalanza.setCaption("Solo los que admiten pesada por balanza");
    MOPTBuscarInicial.setCaption("al principio");
    MOPTBuscarLike.setCaption("en cualquier parte");
    // Set while onClick is still unassigned, so choosing the default here does not reach
    // Filtro_Click.
    MOPTBuscarInicial.setValue(true);
    // The search's two ways are chosen by a click, which lists again on the grid.
    MOPTBuscarInicial.setTabStop(false);
    MOPTBuscarLike.setTabStop(false);
    SMDImprimir.setCaption("&Imprimir");
    SCMDEnvaseContenido.setToolTipText("PROVISORIO:  CORRECCION DE CANTIDAD ENVASE");
    // The filters above the search and the grid, in the order they read; the buttons after the base's.
    const auto fila = [](int n, std::initializer_list<ui::Control*> cs) {
        for (ui::Control* c : cs) c->setLayoutRow(n);
    };
    fila(0, {&MLBLRubro, &FTXTRubro, &FTXTRubroDescripcion, &SCMDAyudaRubro});
    fila(1, {&MOPTBuscarInicial, &MOPTBuscarLike});
    fila(2, {&MLBLActivo, &MCBXActivo, &MLBLCyO, &MCBXCyO});
    fila(3, {&MLBLListaCosto, &MCBXListaCosto, &MCHKSoloAdmiteBalanza});
    fila(11, {&SMDImprimir, &SCMDEnvaseContenido});
    // Seven controls take consecutive tab positions from kTabCampos on. The search field comes
    // last, at kTabCampos + 6, so the filters are passed before it.
    int tab = kTabCampos;
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&FTXTRubro, &SCMDAyudaRubro, &MCBXActivo, &MCBXCyO,
                                             &MCBXListaCosto, &MCHKSoloAdmiteBalanza, &FTXTBuscar})
        c->setTabIndex(tab++);
    tab = kTabGrilla + 6;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&SMDImprimir, &SCMDEnvaseContenido})
        c->setTabIndex(tab++);

    FTXTRubro.onValidate = [this](bool& cancel) { FTXTRubro_Validate(cancel); };
    SCMDAyudaRubro.onClick = [this] { SCMDAyudaRubro_Click(); };
    SMDImprimir.onClick = [this] { SMDImprimir_Click(); };
    SCMDEnvaseContenido.onClick = [this] { SCMDEnvaseContenido_Click(); };
    SCMDGestionarGtin.setCaption("Gestionar &GTIN");
    // Stays hidden until ListaCargada finds a lookup with GestionarGtin set.
    SCMDGestionarGtin.setVisible(false);
    SCMDGestionarGtin.setLayoutRow(11);
    SCMDGestionarGtin.onClick = [this] { SCMDGestionarGtin_Click(); };
    for (ui::ComboBox* c : {&MCBXActivo, &MCBXCyO, &MCBXListaCosto}) c->onClick = [this] { Filtro_Click(); };
    MCHKSoloAdmiteBalanza.onClick = [this] { Filtro_Click(); };
    MOPTBuscarInicial.onClick = [this] { Filtro_Click(); };
    MOPTBuscarLike.onClick = [this] { Filtro_Click(); };
}

// The filters before the base's presets, whose focus on the grid loads the list.
void MFRMGrillaArticulo::Presets() {
    {
        // Choosing an item can run the combo's onClick; while the flag is up Filtro_Click ignores
        // it, so the list is not read for half-set filters. The inner block limits the flag to
        // these three choices.
        BanderaTemporal preparando(preparando_, true);
        MCBXActivo.setListIndex(0);
        MCBXCyO.setListIndex(0);
        MCBXListaCosto.setListIndex(0);
    }
    FTXTRubroDescripcion.setText("TODOS");
    const std::string rubro = os::Trim(s_.GLO_RubroElegido);
    // In maintenance a rubro left in the global by an earlier choice is ignored, and the list
    // starts with all of them.
    if (EnModoSeleccion() && !rubro.empty()) {
        // The caller's rubro: the list stays within it.
        FTXTRubro.setText(rubro);
        Bloquear(FTXTRubro);
        SCMDAyudaRubro.setEnabled(false);
        db::RecordSet rs;
        if (business::ValidarRubro(s_, rubro, "L", rs))
            FTXTRubroDescripcion.setText(rs["RUB_DESCRIPCION"].toText());
    }
    // Afterwards a grid that already has the focus is reloaded directly, and otherwise receives
    // the focus, which loads it.
    GrillaArticulos::Presets();
    // For any other GLO_Unidad, adding, deleting and the content correction are not offered;
    // Modificar is left as the base set it.
    if (s_.GLO_Unidad != "C") {
        SCMDAgregar.setVisible(false);
        SCMDBorrar.setVisible(false);
        SCMDEnvaseContenido.setVisible(false);
    }
    if (EnModoSeleccion()) SCMDEnvaseContenido.setVisible(false);
    // The list, with the filters as they are now.
    if (activeControl() == &grilla)
        RecargarLista();
    else
        grilla.setFocus();
}

long MFRMGrillaArticulo::Elegido(const ui::ComboBox& combo) {
    const int i = combo.listIndex();
    return i < 0 ? -1 : combo.itemData(i);
}

lookups::ConsultaAyuda MFRMGrillaArticulo::Consulta() {
    // The select joins ENVASES and UNIDADES, so an article without a match in either is not
    // listed. The currency is a subquery with a default, so a missing one leaves only its acronym
    // blank.
    lookups::ConsultaAyuda c = ConsultaTipo("A", MOPTBuscarLike.value(), kSelectArticulos);
    const std::string rubro = os::Trim(FTXTRubro.text());
    // The conditions add up: with rubro "01" and the combos as Presets leaves them, kind "A" and
    // the search text are joined by ART_RUBRO = "01" and ART_ACTIVO = 1.
    if (!rubro.empty()) c.Donde("ART_RUBRO = ?", {db::Value(rubro)});
    // Unchecked means no condition, so articles with and without weighing are listed; it does not
    // ask for 0.
    if (MCHKSoloAdmiteBalanza.value()) c.Donde("ART_ADMITEPESADAS = 1");
    const std::pair<const ui::ComboBox*, const char*> filtros[] = {
        {&MCBXActivo, "ART_ACTIVO"}, {&MCBXCyO, "ART_CUENTAYORDEN"}, {&MCBXListaCosto, "ART_LISTACOSTO"}};
    for (const auto& [combo, columna] : filtros) {
        const long v = Elegido(*combo);
        // 0 is a real filter (the "NO" items), so the test is for negative values and not for
        // zero.
        if (v >= 0) c.Donde(std::string(columna) + " = ?", {db::Value(static_cast<std::int16_t>(v))});
    }
    return c;
}

// A lookup with rows ends by choosing one; an empty one only by Salir.
void MFRMGrillaArticulo::ListaCargada(bool vacia) {
    // The report follows the order shown: by description, or by code after a sort on another column;
    // the next query is in description order again.
    LOC_OrdenReporte = LOC_ColumnaOrden == kColumnaDescripcion ? "D" : "C";
    // The reset must follow the line above, which derives the report's order from the column just
    // sorted; done earlier, the report would come out as "D" after every sort.
    LOC_ColumnaOrden = kColumnaDescripcion;
    LOC_Ascendente = true;
    if (!EnModoSeleccion()) {
        // These buttons work on the current row, so an empty list disables them. SCMDAgregar needs
        // no row and is not touched.
        SCMDModificar.setEnabled(!vacia);
        SCMDBorrar.setEnabled(!vacia);
        SCMDEnvaseContenido.setEnabled(!vacia);
        return;
    }
    // Reached in selection mode only, since maintenance has returned above. The return keeps the
    // usual rule below from enabling Seleccionar again.
    if (GestionarGtin) {
        // A lookup that manages GTINs is left by Salir; its rows go to the GTIN button.
        SCMDGestionarGtin.setVisible(true);
        SCMDGestionarGtin.setEnabled(!vacia);
        SCMDSeleccionar.setEnabled(false);
        SCMDSalir.setEnabled(true);
        return;
    }
    SCMDSeleccionar.setEnabled(!vacia);
    SCMDSalir.setEnabled(vacia);
}

void MFRMGrillaArticulo::Filtro_Click() {
    // Does nothing while Presets sets the combos or before a first list exists; after that,
    // focusing the grid reads the list with the new filter.
    if (!preparando_ && tabla()) EnfocarGrilla();
}

// The cancel argument is unused, so a wrong rubro does not hold the focus: the field is emptied
// instead. A rubro fixed by the caller is left as it is.
void MFRMGrillaArticulo::FTXTRubro_Validate(bool&) {
    if (FTXTRubro.readOnly()) return;
    forms::ConManejoError(host(), false, [&] {
        const std::string rubro = os::Trim(FTXTRubro.text());
        db::RecordSet rs;
        // An empty text is settled first, so ValidarRubro runs only for a typed rubro, and rs is
        // read only when it has succeeded.
        if (rubro.empty() || !business::ValidarRubro(s_, rubro, "L", rs)) {
            // An unknown rubro lists them all.
            FTXTRubro.setText("");
            FTXTRubroDescripcion.setText("TODOS");
        } else {
            FTXTRubroDescripcion.setText(rs["RUB_DESCRIPCION"].toText());
        }
        return true;
    });
}

void MFRMGrillaArticulo::SCMDAyudaRubro_Click() {
    forms::ConManejoError(host(), false, [&] {
        // The rubro lookup runs on the same GLO_Modo, so this grid's mode is kept here and put
        // back as soon as the lookup returns.
        const std::string modo = s_.GLO_Modo;
        business::AbrirAyudaSeleccion(s_, "MFRMGrillaRubros");
        s_.GLO_Modo = modo;
        FTXTRubro.setText(s_.GLO_RubroElegido);
        FTXTRubroDescripcion.setText(s_.GLO_DescripcionElegida);
        EnfocarGrilla();
        return true;
    });
}

// correccion_ is up only during SCMDEnvaseContenido_Click, so an ordinary edit passes no property
// and the same form opens in its normal way.
std::vector<forms::PropiedadApertura> MFRMGrillaArticulo::PropiedadesEdicion() {
    if (!correccion_) return {};
    return {{"SetEnvaseContenidoTrazabilidad", db::Value(true)}};
}

void MFRMGrillaArticulo::SCMDEnvaseContenido_Click() {
    // The flag has to be up for the whole Editar call, because the properties of the edit form
    // depend on it.
    BanderaTemporal correccion(correccion_, true);
    Editar("M", SCMDEnvaseContenido);
}

bool MFRMGrillaArticulo::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    // Other names go to the base, whose answer is returned. A null value counts as False.
    if (nombre != "GestionarGtin") return GrillaArticulos::AsignarPropiedad(nombre, valor);
    GestionarGtin = !valor.isNull() && valor.toBool();
    return true;
}

// The chosen article's GTINs, in maintenance: the GTIN browse reads the article from the globals.
void MFRMGrillaArticulo::SCMDGestionarGtin_Click() {
    BanderaTemporal gtin(gtin_, true);
    // The third argument names the GTIN browse, which opens in place of the edit form set in the
    // constructor.
    Editar("M", SCMDGestionarGtin, "MFRMGrillaArticuloGtin");
}

// The parameters are numbered and must keep their order: 1 and 2 the rubro range, 3 to 5 the
// combos, 6 the weighing filter, 7 the search text, 8 the way of searching and 9 the order.
void MFRMGrillaArticulo::SMDImprimir_Click() {
    try {
        const std::string rubro = os::Trim(FTXTRubro.text());
        const std::string buscar = os::Trim(FTXTBuscar.text());
        reports::ColeccionCampos valores;
        // The rubro is passed as a range: "01" gives "01" to "01", and an empty field gives " " to
        // "zz" to take them all.
        reports::AgregarParametroReporte(valores, 1, "1", db::Value(rubro.empty() ? " " : rubro));
        reports::AgregarParametroReporte(valores, 2, "1", db::Value(rubro.empty() ? "zz" : rubro));
        int n = 3;
        for (const ui::ComboBox* c : {&MCBXActivo, &MCBXCyO, &MCBXListaCosto})
            reports::AgregarParametroReporte(valores, n++, "2",
                                             db::Value(static_cast<std::int16_t>(Elegido(*c))));
        // Unchecked is passed as -1, the value the combos use for no filter; 0 would read as a
        // filter of its own.
        reports::AgregarParametroReporte(
            valores, n++, "2", db::Value(static_cast<std::int16_t>(MCHKSoloAdmiteBalanza.value() ? 1 : -1)));
        reports::AgregarParametroReporte(valores, n++, "1", db::Value(buscar.empty() ? " " : buscar));
        reports::AgregarParametroReporte(
            valores, n++, "2", db::Value(static_cast<std::int16_t>(MOPTBuscarInicial.value() ? 1 : 0)));
        // "D" or "C" as ListaCargada left it at the last load, so the print follows the order on
        // screen.
        reports::AgregarParametroReporte(valores, n, "1", db::Value(LOC_OrdenReporte));
        reports::Reportes r(s_);
        reports::SolicitudReporte pedido;
        pedido.ArchivoReporte = r.RutaReporte("Articulos.rpt");
        pedido.Destino = "P";
        pedido.Copias = 1;
        pedido.OrigenDatos = "OLEDB";
        // The call text is built from the collection, so each parameter must have been added by
        // now.
        pedido.TextoSQL = reports::ArmarExecReporte("List_Articulos", valores);
        pedido.Titulo = caption();
        reports::ImprimirReporte(r, pedido);
    } catch (const reports::ErrorReporte&) {
        // The report said why.
    } catch (const std::exception& e) {
        // Other standard exceptions are shown here and do not leave the click handler; the prefix
        // tells where they arose.
        forms::MostrarError(host(), e, "SMDImprimir - ");
    }
}

}  // namespace catalogs
