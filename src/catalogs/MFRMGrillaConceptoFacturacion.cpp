#include "catalogs/MFRMGrillaConceptoFacturacion.h"

#include "documents/catalog/BanderaTemporal.h"

namespace catalogs {

namespace {

struct Tipo {
    const char* tipo;
    const char* caption;
};

constexpr Tipo kTipos[] = {
    {"C", "Tabla de Conceptos de Facturación"},
    {"E", "Conceptos de Ingresos y Egresos de Explotación Propia"},
    {"P", "Tarifas de Servicio de Pesadas"},
    {"V", "Articulos No propios para Estadisticas de Venta"},
};

}  // namespace

std::string MFRMGrillaConceptoFacturacion::TituloTipo(const std::string& tipo) {
    for (const Tipo& t : kTipos)
        if (tipo == t.tipo) return t.caption;
    return kTipos[0].caption;
}

MFRMGrillaConceptoFacturacion::MFRMGrillaConceptoFacturacion(data::Session& s)
    : GrillaArticulos(s, "MFRMGrillaConceptoFacturacion", "FSPRGrillaConceptoFacturacion",
                      "Tabla de Conceptos de Facturación",
                      {{"Rb.", "ART_RUBRO", 500, "TXT", ""},
                       {"Sub rubro", "ART_SUBRUBRO", 1000, "TXT", ""},
                       {"Articulo", "ART_ARTICULO", 900, "INT", ""},
                       {"Descripción", "ART_DESCRIPCION", 3600, "TXT", ""},
                       {"Unidad", "UNI_ABREVIATURA", 800, "TXT", ""},
                       {"", "MONEDA", 500, "TXT", ""},
                       {"Precio", "PRECIO", 1100, "DBL", ""}}) {
    Edicion({.formulario = "MFRMNovedadesConceptoFacturacion",
             .agregarEnSeleccion = true,
             .editarEnSeleccion = true});
    ListaVacia("No Hay Registros para Visualizar", ui::msg::Critical);
    // Each change of the search text lists again.
    BusquedaAlEscribir();
    MLBLActivo.setCaption("Activo:");
    MCBXActivo.setStyle(ui::ComboBox::Style::DropDownList);
    MCBXActivo.addItem("Solo Activos", 1);
    MCBXActivo.addItem("Solo NO Activos", 0);
    MCBXActivo.addItem("Todos", -1);
    MLBLActivo.setLayoutRow(0);
    MCBXActivo.setLayoutRow(0);
    // After the grid: the dialog opens with the focus in the search field, as every lookup.
    MCBXActivo.setTabIndex(kTabGrilla + 8);
    // A choice lists again: the focus goes to the grid, which reads the list.
    MCBXActivo.onClick = [this] {
        if (!preparando_) EnfocarGrilla();
    };
}

bool MFRMGrillaConceptoFacturacion::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    const auto entero = [&] { return valor.isNull() ? std::int16_t{0} : valor.toInt16(); };
    if (nombre == "FacturacionExplotacion")
        FacturacionExplotacion = valor.toText();
    else if (nombre == "compraventa")
        compraventa = valor.toText();
    else if (nombre == "Nivel0")
        Nivel0 = entero();
    else if (nombre == "Nivel1")
        Nivel1 = entero();
    else if (nombre == "Nivel2")
        Nivel2 = entero();
    else if (nombre == "Nivel3")
        Nivel3 = entero();
    else
        return GrillaArticulos::AsignarPropiedad(nombre, valor);
    return true;
}

void MFRMGrillaConceptoFacturacion::Presets() {
    GrillaArticulos::Presets();
    {
        BanderaTemporal preparando(preparando_, true);
        MCBXActivo.setListIndex(0);
    }
    setCaption(TituloTipo(FacturacionExplotacion));
    // Editing is the central installation's, in a lookup too.
    const bool central = s_.GLO_Unidad == "C";
    for (ui::Button* b : {&SCMDAgregar, &SCMDModificar, &SCMDBorrar}) b->setEnabled(central);
    SCMDSeleccionar.setEnabled(EnModoSeleccion());
    // The list is there on opening, while the focus stays in the search field; an empty one says so
    // when the grid takes the focus.
    RecargarLista(true);
}

lookups::ConsultaAyuda MFRMGrillaConceptoFacturacion::Consulta() {
    const std::string precio =
        compraventa == "C" ? "CAST(COALESCE(ART_PRECIOCOMPRA, 0) AS REAL)" : "CAST(ART_PRECIOVENTA AS REAL)";
    std::string sql =
        "SELECT ART_RUBRO, ART_SUBRUBRO, ART_ARTICULO, ART_DESCRIPCION, UNI_ABREVIATURA, "
        "(SELECT MON_SIGLA FROM IEMONEDAS WHERE MON_CODIGO = ART_MONEDA) AS MONEDA, " +
        precio + " AS PRECIO FROM ARTICULOS JOIN UNIDADES ON UNI_CODIGO = ART_UNIDAD";
    const bool niveles = s_.GLO_ModeloEP == 1 && (Nivel0 != 0 || Nivel1 != 0 || Nivel2 != 0 || Nivel3 != 0);
    if (niveles)
        sql +=
            " JOIN EP1ARTICULOSNIVELES ON AN1_RUBRO = ART_RUBRO AND AN1_SUBRUBRO = ART_SUBRUBRO AND "
            "AN1_ARTICULO = ART_ARTICULO";
    lookups::ConsultaAyuda c{sql};
    if (niveles)
        c.Donde("AN1_NIVEL0 = ? AND AN1_NIVEL1 = ? AND AN1_NIVEL2 = ? AND AN1_NIVEL3 = ?",
                {db::Value(Nivel0), db::Value(Nivel1), db::Value(Nivel2), db::Value(Nivel3)});
    c.Donde("ART_TIPOINSUMO = ?", {db::Value(FacturacionExplotacion)});
    const int activo =
        MCBXActivo.listIndex() < 0 ? 1 : static_cast<int>(MCBXActivo.itemData(MCBXActivo.listIndex()));
    if (activo >= 0) c.Donde("ART_ACTIVO = ?", {db::Value(static_cast<std::int16_t>(activo))});
    // Only a lookup searches: the descriptions after the typed one (that one itself excluded).
    if (EnModoSeleccion() && !FTXTBuscar.text().empty())
        c.Donde("ART_DESCRIPCION > ?", {db::Value(FTXTBuscar.text())});
    return c;
}

void MFRMGrillaConceptoFacturacion::ListaCargada(bool vacia) {
    const bool central = s_.GLO_Unidad == "C";
    SCMDModificar.setEnabled(central && !vacia);
    SCMDBorrar.setEnabled(central && !vacia);
    // An empty list can still be added to, away from the central installation too.
    if (vacia) SCMDAgregar.setEnabled(true);
    SCMDSeleccionar.setEnabled(EnModoSeleccion() && !vacia);
    SCMDSalir.setEnabled(true);
}

std::vector<forms::PropiedadApertura> MFRMGrillaConceptoFacturacion::PropiedadesEdicion() {
    return {{"FacturacionExplotacion", db::Value(FacturacionExplotacion)}};
}

}  // namespace catalogs
