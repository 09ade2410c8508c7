/*
 * Lists postal codes narrowed by country, province, typed locality and, when the caller gives one,
 * an official code. Presets fills the two combos before the base class prepares the window, and
 * Consulta reads the combos, the search text and CodPostal afresh each time it builds the query. A
 * change in a combo lists again through Filtro_Click, which stays quiet while the combos are being
 * filled. A chosen row is handed back through the session's GLO_ fields.
 */
#include "catalogs/MFRMGrillaCodigopostal.h"

#include "business/CodigosPostales.h"
#include "catalogs/Geografia.h"
#include "data/Grabacion.h"
#include "platform/os/Text.h"

namespace catalogs {

namespace {

constexpr long kTodos = 0;

}  // namespace

MFRMGrillaCodigopostal::MFRMGrillaCodigopostal(data::Session& s)
    : GrillaCatalogo(s, "MFRMGrillaCodigopostal", "FSPRGrillaCodigoPostal",
                     {.caption = "Tabla de Códigos Postales",
                      .area = "SAR_SPRCODIGOPOSTAL",
                      .filasPagina = 13,
                      .ordenPorDefecto = "3¶CPT_DESCRIPCION²1¶CPT_CODIGO",
                      .columnas = {{"Código", "CPT_CODIGO", 900, "INT", ""},
                                   {"Código Postal", "CPT_CODIGOOFICIAL", 1350, "TXT", ""},
                                   {"Descripción", "CPT_DESCRIPCION", 4620, "TXT", ""},
                                   {"Teled.", "CPT_CODIGOTELEDISCADO", 900, "TXT", ""},
                                   {"Provincia", "PROVINCIA", 2400, "TXT", ""},
                                   {"Localidad AFIP", "LOCALIDAD3789", 1300, "TXT", ""},
                                   {"Partido AFIP", "PARTIDO3789", 1300, "TXT", ""}}}) {
    // With adding and deleting switched off, the rows can be changed but their number stays the
    // same from this window.
    Edicion({.formulario = "MFRMNovedadesCodigoPostal",
             .agregar = false,
             .borrar = false,
             .salirEnSeleccion = false,
             .soloCentral = true,
             .mensajeCentral = "Operación habilitada solo en central"});
    // Every column sorts; ties go by the locality in the same direction (a code is the last word,
    // so both engines give one order).
    Ordenar({.columnas = {"CPT_CODIGO {d}", "CPT_CODIGOOFICIAL {d}, CPT_DESCRIPCION {d}, CPT_CODIGO",
                          "CPT_DESCRIPCION {d}, CPT_CODIGO",
                          "COALESCE(CPT_CODIGOTELEDISCADO, '') {d}, CPT_DESCRIPCION {d}, CPT_CODIGO",
                          "CPT_PROVINCIA {d}, CPT_DESCRIPCION {d}, CPT_CODIGO",
                          "COALESCE(CPT_LOCALIDAD3789, -1) {d}, CPT_DESCRIPCION {d}, CPT_CODIGO",
                          "COALESCE(CPT_PARTIDO3789, -1) {d}, CPT_DESCRIPCION {d}, CPT_CODIGO"},
             .columnaInicial = 3,
             .ascendenteInicial = true});
    ListaVacia("No Hay Registros para Visualizar", ui::msg::Critical);
    BusquedaTemporizada(1000);

    SCMDPais.setCaption("P&aís");
    SCMDProvincia.setCaption("&Provincia");
    for (ui::ComboBox* c : {&MDBCPais, &MDBCProvincia}) c->setStyle(ui::ComboBox::Style::DropDownList);
    SCMDPais.setTabStop(false);
    SCMDProvincia.setTabStop(false);
    // The search box leads to the grid; the filters are reached by their buttons or after the grid.
    MDBCPais.setTabIndex(kTabGrilla + 6);
    // These positions come after the grid's, so tabbing from the search text does not stop at the
    // filters.
    MDBCProvincia.setTabIndex(kTabGrilla + 7);
    for (ui::Control* c :
         {static_cast<ui::Control*>(&SCMDPais), static_cast<ui::Control*>(&MDBCPais),
          static_cast<ui::Control*>(&SCMDProvincia), static_cast<ui::Control*>(&MDBCProvincia)})
        c->setLayoutRow(2);
    MLBLOrden.setCaption(
        "Haga Click en el encabezamiento de la columna para ordenar por ese item y con otro click invierte "
        "el "
        "orden");
    MLBLOrden.setLayoutRow(12);

    SCMDPais.onClick = [this] { MDBCPais.setFocus(); };
    SCMDProvincia.onClick = [this] { MDBCProvincia.setFocus(); };
    MDBCPais.onClick = [this] { Filtro_Click(); };
    MDBCProvincia.onClick = [this] { Filtro_Click(); };
}

// CodPostal has to arrive before Presets and Consulta run, since both test it; other names go on
// to the base class.
bool MFRMGrillaCodigopostal::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre != "CodPostal") return GrillaCatalogo::AsignarPropiedad(nombre, valor);
    CodPostal = valor.toText();
    return true;
}

// Refills a combo from a query whose first column is the code and second the text, then selects
// the wanted code. The wanted code need not be in the table.
void MFRMGrillaCodigopostal::LlenarCombo(ui::ComboBox& combo, const std::string& sql, long elegido) {
    combo.clear();
    combo.addItem("Todos...", kTodos);
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO, sql);
    for (; !rs.eof(); rs.moveNext()) combo.addItem(rs[1].toText(), rs[0].toInt32Or(0));
    const int i = combo.findItemData(elegido);
    combo.setListIndex(elegido != kTodos && i > 0 ? i : 0);
}

// The first list shows the postal codes of the own UEN's country and province.
void MFRMGrillaCodigopostal::CargarCombosFiltro() {
    // Selecting an entry can raise the combo's click event; with the flag up Filtro_Click drops
    // it, so the list is not read while only one of the two filters is set.
    BanderaTemporal cargando(cargandoCombos_, true);
    LlenarCombo(MDBCPais, "Select pai_codigo,pai_descripcion from paisesoncca order by pai_descripcion",
                s_.GLO_MiEmpresa.CodigoPais);
    LlenarCombo(MDBCProvincia, "Select pci_codigo,pci_descripcion from provincias order by pci_descripcion",
                s_.GLO_MiEmpresa.CodigoProvincia);
}

void MFRMGrillaCodigopostal::Presets() {
    // The combos come first, so that a list read from here on already finds both filters in place.
    CargarCombosFiltro();
    GrillaCatalogo::Presets();
    // The AFIP columns only where the installation keeps that coding.
    const bool afip = InstalacionConCodificacionAfip(s_);
    // Columns count from 1: 6 is LOCALIDAD3789 and 7 is PARTIDO3789. Inserting a column before
    // them in the constructor means changing these numbers too.
    FSPRGrillaCodigoPostal.setColHidden(6, !afip);
    FSPRGrillaCodigoPostal.setColHidden(7, !afip);
    // The rows of the caller's official code are what the user chooses among: listed at once.
    if (!os::Trim(CodPostal).empty()) EnfocarGrilla();
}

void MFRMGrillaCodigopostal::Filtro_Click() {
    if (cargandoCombos_) return;
    // A grid that already has the focus would not receive it again, so the list is reloaded
    // directly; otherwise moving the focus to the grid makes it read.
    if (activeControl() == &grilla)
        RecargarLista();
    else
        grilla.setFocus();
}

// Each condition added below narrows the list further. The inner join leaves out a postal code
// whose province is not in PROVINCIAS, while a null province name only leaves the part after the
// dash empty.
lookups::ConsultaAyuda MFRMGrillaCodigopostal::Consulta() {
    lookups::ConsultaAyuda c{
        "SELECT CPT_CODIGO, CPT_CODIGOOFICIAL, CPT_DESCRIPCION, CPT_CODIGOTELEDISCADO, "
        "CAST(CPT_PROVINCIA AS VARCHAR(6)) || '-' || COALESCE(PCI_DESCRIPCION, '') AS PROVINCIA, "
        "COALESCE(CAST(CPT_LOCALIDAD3789 AS VARCHAR(6)), '') AS LOCALIDAD3789, "
        "COALESCE(CAST(CPT_PARTIDO3789 AS VARCHAR(6)), '') AS PARTIDO3789 "
        "FROM CODIGOPOSTAL INNER JOIN PROVINCIAS ON PCI_CODIGO = CPT_PROVINCIA"};
    CondicionDesde(c, "CPT_DESCRIPCION");
    if (MDBCPais.listIndex() > 0)
        c.Donde("CPT_PAIS = ?", {db::Value(MDBCPais.itemData(MDBCPais.listIndex()))});
    if (MDBCProvincia.listIndex() > 0)
        c.Donde("CPT_PROVINCIA = ?", {db::Value(MDBCProvincia.itemData(MDBCProvincia.listIndex()))});
    // The official code is added to the combo filters and does not replace them: a row must meet
    // both.
    if (const std::string oficial = os::Trim(CodPostal); !oficial.empty()) {
        business::CondicionCodigoOficial donde = business::CondicionOficial(oficial);
        c.Donde(std::move(donde.sql), std::move(donde.valores));
    }
    return c;
}

void MFRMGrillaCodigopostal::LeerFilaElegida() {
    // Texto and Entero16 read by column name, so these names must match the aliases in Consulta.
    // PROVINCIA arrives as number, dash and name, and ProvinciaDeColumna takes the number out:
    // "12-Name" gives 12.
    s_.GLO_CodigoPostalElegido = Entero16("CPT_CODIGO");
    s_.GLO_CodigoOficialElegido = Texto("CPT_CODIGOOFICIAL");
    s_.GLO_DescripcionElegida = Texto("CPT_DESCRIPCION");
    s_.GLO_TelediscadoElegido = Texto("CPT_CODIGOTELEDISCADO");
    s_.GLO_ProvinciaElegida = ProvinciaDeColumna(Texto("PROVINCIA"));
}

void MFRMGrillaCodigopostal::CerrarRecordsets() {
    // Without this, a later opening of the same window would still be limited to the previous
    // caller's official code.
    CodPostal.clear();
}

}  // namespace catalogs
