/*
 * Adds, modifies and deletes the concepts stored in ARTICULOS, for the four kinds listed in
 * kTipos. FacturacionExplotacion says which kind is open and must be set before the form is
 * prepared, since captions, the proposed rubro and visible frames depend on it. LeerRegistro fills
 * registro_, MostrarRegistro spreads it over the fields, and Argumentos later joins the fields
 * with stored values that have no field. Each save sets numero_ before calling its stored
 * procedures, and the level and audit steps reuse it. The master-plan levels travel beside the
 * article in a table of their own.
 */
#include "catalogs/MFRMNovedadesConceptoFacturacion.h"

#include "business/Monedas.h"
#include "business/ValidadoresCodigo.h"
#include "documents/catalog/BanderaTemporal.h"
#include "platform/db/Numbering.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"

namespace catalogs {

namespace {

// Each row starts with the kind and its fixed rubro; an empty rubro means that the user may type
// one. The first row is also what TipoConceptoDe returns for an unknown kind, so its place
// matters.
constexpr TipoConcepto kTipos[] = {
    {"C", "", "Conceptos de Facturación", "Conceptos Facturación"},
    {"E", "EX", "Conceptos de Ingresos y Egresos de Explotación Propia", "Conceptos Explotación"},
    {"P", "PT", "Tarifas de Servicio de Pesadas", "Servicios Pesadas"},
    {"V", "XX", "Articulos No propios para Estadisticas de Ventas", "Articulos"},
};

// The position in this list is the number saved with the concept: choosing "bienes de cambio"
// saves 4. Inserting or reordering entries would change the meaning of rows already stored, and
// the count of 7 is repeated in the constructor and in MostrarRegistro.
constexpr const char* kTiposBien[] = {"Otro Uso",
                                      "locadores o prestadores de los mismos servicios",
                                      "conferencias, congresos, convenciones o eventos similares",
                                      "operaciones contempladas en la resolución general 74",
                                      "bienes de cambio",
                                      "ropa de utilización exclusiva en lugares de trabajo",
                                      "intermediario"};

std::string texto(const db::Value& v) {
    return v.toText();
}

// The name is left empty, so a value is told apart only by its place in the argument list.
data::ArgumentoSP arg(int tipo, db::Value v) {
    return {"", tipo, 1, std::move(v)};
}

}  // namespace

// Returns a reference into the constant table, valid for the whole run. A kind that is not in the
// table is treated as "C".
const TipoConcepto& TipoConceptoDe(const std::string& tipo) {
    for (const TipoConcepto& t : kTipos)
        if (tipo == t.tipo) return t;
    return kTipos[0];
}

MFRMNovedadesConceptoFacturacion::MFRMNovedadesConceptoFacturacion(data::Session& s)
    : NovedadesCatalogo(s, "MFRMNovedadesConceptoFacturacion", ProtocoloGrabacion::ADO) {
    SFRMPresentacion.setCaption("Presentación");
    SFRMContables.setCaption(" Contables y tributarios ");
    SFRMPrecio.setCaption(" Precio");
    SFRMEP1.setCaption("Niveles para el Master Plan");
    MLBLRubro.setCaption("Rubro");
    MLBLArticulo.setCaption("Código");
    MLBLDescripcion.setCaption("Descripción");
    SCHKActivo.setCaption("Activo");
    MLBLUnidad.setCaption("Unidad de medida");
    MLBLTasaIVA.setCaption("Tasa de I.V.A.");
    MLBLTipoBien.setCaption("Tipo de Bien:");
    MLBLImputacionCompra.setCaption("Compra");
    MLBLImputacionVenta.setCaption("Venta");
    MLBLPrecioCompra.setCaption("Compra");
    MLBLPrecioVenta.setCaption("Venta");
    SCHKListacosto.setCaption("Participa en Lista de Costos");
    FTXTRubro.setMaxLength(2);
    FPLIArticulo.setRange("0", "32767");
    FTXTDescripcion.setMaxLength(60);
    FTXTDescripcion.setWidthChars(40);
    for (ui::DecimalBox* d : {&FPDSPrecioCompra, &FPDSPrecioVenta}) d->setRange("0", "9999999.9999");
    MCBXTipoBien.setStyle(ui::ComboBox::Style::DropDownList);
    // The item number equals the position, so Argumentos can send the list index itself as the
    // code.
    for (int i = 0; i < 7; ++i) MCBXTipoBien.addItem(kTiposBien[i], i);
    MCBXMoneda.setStyle(ui::ComboBox::Style::DropDownList);
    for (ui::ComboBox* c : {&MCBXNivel0, &MCBXNivel1, &MCBXNivel2, &MCBXNivel3})
        c->setStyle(ui::ComboBox::Style::DropDownList);
    // The master-plan levels are kept as loaded; the frame never shows.
    SFRMEP1.setVisible(false);
    SFRMEP1.setEnabled(false);
    // These fields are filled by the program: the number by the save, the others by looking up the
    // code typed beside them. They are locked and left out of the tab order.
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{&FPLIArticulo, &FTXTUnidad, &FPDSValorIVA,
                                                        &FTXTImputacionCompra, &FTXTImputacionVenta}) {
        Bloquear(*e, true);
        e->setTabStop(false);
    }
    FTXTImputacionCompra.setWidthChars(40);
    FTXTImputacionVenta.setWidthChars(40);
    int fila = 1;
    // A label and its field share a row, and the counter moves on after the field. The ten pairs
    // take rows 1 to 10.
    for (auto [l, c] : std::initializer_list<std::pair<ui::Control*, ui::Control*>>{
             {&MLBLRubro, &FTXTRubro},
             {&MLBLArticulo, &FPLIArticulo},
             {&MLBLDescripcion, &FTXTDescripcion},
             {&MLBLUnidad, &FPLICodigoUnidad},
             {&MLBLTasaIVA, &FPLICodigoTasaIVA},
             {&MLBLTipoBien, &MCBXTipoBien},
             {&MLBLImputacionCompra, &FMSKImputacionCompra},
             {&MLBLImputacionVenta, &FMSKImputacionVenta},
             {&MLBLPrecioCompra, &FPDSPrecioCompra},
             {&MLBLPrecioVenta, &FPDSPrecioVenta}}) {
        l->setLayoutRow(fila);
        c->setLayoutRow(fila++);
    }
    // The description is on row 3, which puts this check on row 23, beyond the rows numbered
    // above.
    SCHKActivo.setLayoutRow(FTXTDescripcion.layoutRow() + 20);
    FTXTUnidad.setLayoutRow(FPLICodigoUnidad.layoutRow());
    FPDSValorIVA.setLayoutRow(FPLICodigoTasaIVA.layoutRow());
    FTXTImputacionCompra.setLayoutRow(FMSKImputacionCompra.layoutRow());
    FTXTImputacionVenta.setLayoutRow(FMSKImputacionVenta.layoutRow());
    // The sale price is the last pair, on row 10, so the currency goes on row 11 and the cost-list
    // check on row 12.
    MCBXMoneda.setLayoutRow(FPDSPrecioVenta.layoutRow() + 1);
    SCHKListacosto.setLayoutRow(FPDSPrecioVenta.layoutRow() + 2);
    SFRMConcepto.setLayoutRow(1);
    SFRMPresentacion.setLayoutRow(2);
    SFRMContables.setLayoutRow(3);
    SFRMPrecio.setLayoutRow(4);
    SFRMEP1.setLayoutRow(5);
    int tab = 1;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &FTXTRubro, &FTXTDescripcion, &SCHKActivo, &FPLICodigoUnidad, &FPLICodigoTasaIVA, &MCBXTipoBien,
             &FMSKImputacionCompra, &FMSKImputacionVenta, &FPDSPrecioCompra, &FPDSPrecioVenta, &MCBXMoneda,
             &SCHKListacosto})
        c->setTabIndex(tab++);
    SCMDGrabar.setLayoutRow(1);
    SCMDSalir.setLayoutRow(1);

    FTXTRubro.onValidate = [this](bool& cancel) { FTXTRubro_Validate(cancel); };
    FTXTDescripcion.onValidate = [this](bool& cancel) { Obligatorio_Validate(FTXTDescripcion, cancel); };
    FPDSPrecioCompra.onValidate = [this](bool& cancel) { Obligatorio_Validate(FPDSPrecioCompra, cancel); };
    FPDSPrecioVenta.onValidate = [this](bool& cancel) { Obligatorio_Validate(FPDSPrecioVenta, cancel); };
    FPLICodigoUnidad.onValidate = [this](bool& cancel) { FPLICodigoUnidad_Validate(cancel); };
    FPLICodigoTasaIVA.onValidate = [this](bool& cancel) { FPLICodigoTasaIVA_Validate(cancel); };
    FMSKImputacionCompra.onValidate = [this](bool& cancel) {
        ValidarCampoCuenta(FMSKImputacionCompra, FTXTImputacionCompra, cancel);
    };
    FMSKImputacionVenta.onValidate = [this](bool& cancel) {
        ValidarCampoCuenta(FMSKImputacionVenta, FTXTImputacionVenta, cancel);
    };
    // A choice in one level reloads the next one, and LlenarNivel also empties those deeper, so no
    // list keeps nodes of a branch that is no longer chosen.
    MCBXNivel0.onClick = [this] { LlenarNivel(1); };
    MCBXNivel1.onClick = [this] { LlenarNivel(2); };
    MCBXNivel2.onClick = [this] { LlenarNivel(3); };
}

// Only FacturacionExplotacion is accepted; for any other name the form is left as it was and the
// result is false.
bool MFRMNovedadesConceptoFacturacion::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre != "FacturacionExplotacion") return false;
    FacturacionExplotacion = valor.toText();
    return true;
}

// When adding, the cursor starts in the rubro unless the kind fixes it; PrepararAlta has then made
// it read-only and the description comes first.
ui::Control* MFRMNovedadesConceptoFacturacion::PrimerCampo() {
    if (ModoFormulario == "A" && FTXTRubro.readOnly() == false) return &FTXTRubro;
    return &FTXTDescripcion;
}

// What every mode shows of the kind: the cost-list check (not for own-farm concepts), the prices and
// accounts (not for other firms' articles).
void MFRMNovedadesConceptoFacturacion::PrepararTipo() {
    // The mask has to be in place before MostrarRegistro puts the stored accounts into these
    // boxes.
    for (ui::MaskBox* m : {&FMSKImputacionCompra, &FMSKImputacionVenta}) m->setMask(MascaraCuentas());
    SCHKListacosto.setVisible(FacturacionExplotacion != "E");
    SCMDSalir.setCaption("&Cancelar");
    // Hiding the price frame does not empty its fields; ValidarFormulario and Argumentos ask
    // ConPrecios again for what they require and send.
    if (!ConPrecios()) {
        SFRMPrecio.setVisible(false);
        SFRMContables.setVisible(false);
    }
}

// Starts a new concept with neutral values. PrepararTipo goes first because it settles what the
// kind shows.
void MFRMNovedadesConceptoFacturacion::PrepararAlta() {
    PrepararTipo();
    setCaption(std::string("Alta de ") + TipoConceptoDe(FacturacionExplotacion).texto);
    SCHKActivo.setVisible(false);
    // The hidden check is not what makes a new concept active: Argumentos sends true for an
    // addition whatever this holds.
    SCHKActivo.setValue(false);
    const TipoConcepto& tipo = TipoConceptoDe(FacturacionExplotacion);
    // Kind "E" gets "EX" and the field is locked; kind "C" has no fixed rubro, so "VS" is only a
    // proposal that can be overwritten.
    const bool fijo = *tipo.rubro != '\0';
    FTXTRubro.setText(fijo ? tipo.rubro : "VS");
    if (fijo) Bloquear(FTXTRubro, true);
    // Zero stands until GrabarAlta works out the real number.
    FPLIArticulo.setText("0");
    for (ui::Edit* e :
         std::initializer_list<ui::Edit*>{&FTXTDescripcion, &FTXTUnidad, &FMSKImputacionCompra,
                                          &FTXTImputacionCompra, &FMSKImputacionVenta, &FTXTImputacionVenta})
        e->setText("");
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{&FPLICodigoUnidad, &FPDSValorIVA, &FPDSPrecioCompra,
                                                        &FPDSPrecioVenta})
        e->setText("0");
    FPLICodigoTasaIVA.setText("1");
    MCBXTipoBien.setListIndex(0);
    SCHKListacosto.setValue(false);
    // The parameter holds the default currency as text; an empty one becomes 0.
    const std::string opcion = os::Trim(permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 56));
    const std::int16_t moneda = opcion.empty() ? std::int16_t{0} : db::Value(opcion).toInt16();
    business::LlenarComboMonedas(
        business::ContextoMonedas{.conexion = conexion(), .monedaPorDefecto = moneda, .cotizacion = {}}, 0, 1,
        false, MCBXMoneda);
    // If the default currency is not in the list, the first one is chosen, because Argumentos
    // would send 0 for a list without a choice.
    if (MCBXMoneda.listIndex() < 0 && MCBXMoneda.listCount() > 0) MCBXMoneda.setListIndex(0);
}

// Reads the concept by the three key values left in the session, together with data that only the
// screen needs. The unit and tax rate come from subqueries, so a code without its row gives null
// and the concept is still found. FACTURAS and PEDIDOS count the invoice and order lines that use
// it; MostrarRegistro decides with them what may be changed or deleted.
bool MFRMNovedadesConceptoFacturacion::LeerRegistro() {
    registro_ = conexion().query(
        "SELECT ARTICULOS.*, (SELECT UNI_ABREVIATURA FROM UNIDADES WHERE UNI_CODIGO = ART_UNIDAD) AS "
        "UNI_ABREVIATURA, (SELECT ITO_PORCENTAJE FROM IMPUESTOS WHERE ITO_CODIGOIMPUESTO = 1 AND ITO_CODIGO "
        "= "
        "ART_TASAIVA) AS ITO_PORCENTAJE, (SELECT COUNT(*) FROM FACTURAVENTARENGLON WHERE RVE_RUBRO = "
        "ART_RUBRO AND "
        "RVE_SUBRUBRO = ART_SUBRUBRO AND RVE_ARTICULO = ART_ARTICULO) AS FACTURAS, (SELECT COUNT(*) FROM "
        "PEDIDOSRENGLON WHERE RPE_RUBRO = ART_RUBRO AND RPE_SUBRUBRO = ART_SUBRUBRO AND RPE_ARTICULO = "
        "ART_ARTICULO) AS PEDIDOS FROM ARTICULOS WHERE ART_RUBRO = ? AND ART_SUBRUBRO = ? AND ART_ARTICULO = "
        "?",
        {db::Value(s_.GLO_RubroElegido), db::Value(s_.GLO_SubrubroElegido),
         db::Value(static_cast<std::int32_t>(s_.GLO_ArticuloElegido))});
    if (!registro_.eof()) return true;
    host().msgBox("No se Puede Leer el Registro Seleccionado", ui::msg::Critical, "Advertencia");
    return false;
}

// Fills the form from registro_ and returns false when the row cannot be read or must not be
// deleted. registro_ stays loaded afterwards, because Argumentos takes from it the stored values
// that have no field.
bool MFRMNovedadesConceptoFacturacion::MostrarRegistro() {
    if (!LeerRegistro()) return false;
    PrepararTipo();
    if (!ConPrecios()) {
        FMSKImputacionCompra.setVisible(false);
        FMSKImputacionVenta.setVisible(false);
    }
    SCHKActivo.setVisible(true);
    SCHKActivo.setValue(registro_["ART_ACTIVO"].toInt32Or(0) != 0);
    FTXTRubro.setText(texto(registro_["ART_RUBRO"]));
    FPLIArticulo.setText(texto(registro_["ART_ARTICULO"]));
    FTXTDescripcion.setText(texto(registro_["ART_DESCRIPCION"]));
    // A null code is shown as 0, which ValidarFormulario refuses for the unit, so such a concept
    // needs a unit before it can be saved.
    FPLICodigoUnidad.setText(registro_["ART_UNIDAD"].isNull() ? "0" : texto(registro_["ART_UNIDAD"]));
    FTXTUnidad.setText(texto(registro_["UNI_ABREVIATURA"]));
    FPLICodigoTasaIVA.setText(registro_["ART_TASAIVA"].isNull() ? "0" : texto(registro_["ART_TASAIVA"]));
    FPDSValorIVA.setText(texto(registro_["ITO_PORCENTAJE"]));
    MostrarCuentaCampo(registro_["ART_IMPUTACIONCOMPRA"], FMSKImputacionCompra, FTXTImputacionCompra);
    MostrarCuentaCampo(registro_["ART_IMPUTACIONVENTA"], FMSKImputacionVenta, FTXTImputacionVenta);
    FPDSPrecioCompra.setText(registro_["ART_PRECIOCOMPRA"].isNull() ? "0"
                                                                    : texto(registro_["ART_PRECIOCOMPRA"]));
    FPDSPrecioVenta.setText(registro_["ART_PRECIOVENTA"].isNull() ? "0"
                                                                  : texto(registro_["ART_PRECIOVENTA"]));
    // The stored currency is handed over as the one to choose, with 0 for null.
    business::LlenarComboMonedas(
        business::ContextoMonedas{.conexion = conexion(), .cotizacion = {}},
        registro_["ART_MONEDA"].isNull() ? std::int16_t{0} : registro_["ART_MONEDA"].toInt16(), 1, false,
        MCBXMoneda);
    SCHKListacosto.setValue(registro_["ART_LISTACOSTO"].toInt32Or(0) != 0);
    const int bien = registro_["ART_BIENDECAMBIO"].toInt32Or(0);
    // A stored number outside the list falls back to the first entry: 9 shows as "Otro Uso", and a
    // save then writes 0.
    MCBXTipoBien.setListIndex(bien >= 0 && bien < 7 ? bien : 0);
    if (ConNiveles()) {
        // The stored levels are chosen where the tree has them; a missing row shows the lists with
        // nothing chosen, a missing node leaves its list and the deeper ones without a choice (and the
        // save then keeps the stored row, GrabarModificacion).
        db::RecordSet niveles = conexion().query(
            "SELECT * FROM EP1ARTICULOSNIVELES WHERE AN1_RUBRO = ? AND AN1_SUBRUBRO = ? AND AN1_ARTICULO = ?",
            {registro_["ART_RUBRO"], registro_["ART_SUBRUBRO"], registro_["ART_ARTICULO"]});
        // While this flag is up LlenarNivel leaves the choice in a filled list to the loop below.
        BanderaTemporal cargando(cargandoNiveles_, true);
        // Forgets the levels of an earlier load. Without a stored row it stays empty, and
        // GrabarModificacion then has nothing to compare with.
        nivelesGuardados_.reset();
        MCBXNivel0.clear();
        MCBXNivel0.addItem("EGRESOS", 2);
        MCBXNivel0.addItem("INGRESOS", 1);
        if (!niveles.eof()) {
            // Keeps the four levels exactly as stored, apart from the lists, so that the save can
            // tell whether the lists managed to show them all. Null counts as 0.
            nivelesGuardados_.emplace();
            const char* todas[] = {"AN1_NIVEL0", "AN1_NIVEL1", "AN1_NIVEL2", "AN1_NIVEL3"};
            for (int n = 0; n < 4; ++n)
                (*nivelesGuardados_)[n] = static_cast<std::int16_t>(niveles[todas[n]].toInt32Or(0));
            MCBXNivel0.setListIndex(0);
            ui::ComboBox* combos[] = {&MCBXNivel1, &MCBXNivel2, &MCBXNivel3};
            const char* columnas[] = {"AN1_NIVEL1", "AN1_NIVEL2", "AN1_NIVEL3"};
            // Each level must be chosen before the next is filled, because LlenarNivel searches
            // under the choices above. With 2, 3, 0, 0 stored, node 3 is chosen in the first list;
            // if it has no children, the second and third hold only "Ninguno...", whose 0 matches
            // the stored 0.
            for (int n = 0; n < 3; ++n) {
                LlenarNivel(n + 1);
                // A null level is looked for as -1 so that it does not match the 0 of
                // "Ninguno...".
                const long buscado = niveles[columnas[n]].toInt32Or(-1);
                int indice = -1;
                for (int i = 0; i < combos[n]->listCount(); ++i)
                    if (combos[n]->itemData(i) == buscado) indice = i;
                combos[n]->setListIndex(indice);
                // Without a choice here the deeper lists would be searched under 0, so they are
                // left as they are.
                if (indice < 0) break;
            }
        }
    }
    const bool facturado = registro_["FACTURAS"].toInt32Or(0) > 0;
    // Once the concept has been invoiced, the whole presentation frame is closed to changes.
    if (ModoFormulario == "M" && facturado) SFRMPresentacion.setEnabled(false);
    // Deletion is refused when either invoices or orders use the concept; modification looks at
    // invoices only.
    if (ModoFormulario == "B" && (facturado || registro_["PEDIDOS"].toInt32Or(0) > 0)) {
        host().msgBox("Concepto con Movimientos asociados", ui::msg::Exclamation, "Atención");
        return false;
    }
    return true;
}

// The rubro is part of the key, and GrabarModificacion takes it from this field, so it is locked.
void MFRMNovedadesConceptoFacturacion::PrepararModificacion() {
    setCaption(std::string("Modificación de ") + TipoConceptoDe(FacturacionExplotacion).texto);
    Bloquear(FTXTRubro, true);
}

// The captions are set after the base's step, so these are the ones that remain whatever that step
// writes.
void MFRMNovedadesConceptoFacturacion::PrepararBaja() {
    NovedadesCatalogo::PrepararBaja();
    setCaption(std::string("Baja de ") + TipoConceptoDe(FacturacionExplotacion).texto);
    SCMDSalir.setCaption("&Cancelar");
}

// The level lists of the master plan: the nodes under the chosen one, or "Ninguno..." when none.
void MFRMNovedadesConceptoFacturacion::LlenarNivel(int nivel) {
    ui::ComboBox* combos[] = {&MCBXNivel0, &MCBXNivel1, &MCBXNivel2, &MCBXNivel3};
    // Deeper lists are emptied too, since their nodes hung from a choice that may have changed.
    for (int n = nivel; n <= 3; ++n) combos[n]->clear();
    std::string sql =
        "SELECT MP1_NIVEL" + std::to_string(nivel) + ", MP1_DESCRIPCION FROM EP1MODELOPRESENTACION WHERE ";
    db::Params p;
    if (nivel == 1) {
        sql += "MP1_NIVEL0 = ? AND MP1_NIVEL1 <> 0 AND MP1_NIVEL2 = 0 AND MP1_NIVEL3 = 0";
        p = {db::Value(NivelElegido(MCBXNivel0))};
    } else if (nivel == 2) {
        // From the second level down the search is fixed to branch 2, the expenses; the choice in
        // MCBXNivel0 only affects the first level.
        sql += "MP1_NIVEL0 = 2 AND MP1_NIVEL1 = ? AND MP1_NIVEL2 <> 0 AND MP1_NIVEL3 = 0";
        p = {db::Value(NivelElegido(MCBXNivel1))};
    } else {
        sql += "MP1_NIVEL0 = 2 AND MP1_NIVEL1 = ? AND MP1_NIVEL2 = ? AND MP1_NIVEL3 <> 0";
        p = {db::Value(NivelElegido(MCBXNivel1)), db::Value(NivelElegido(MCBXNivel2))};
    }
    db::RecordSet rs = conexion().query(sql + " ORDER BY MP1_DESCRIPCION", p);
    // The description is shown and the node's number is kept as item data, which NivelElegido
    // reads back.
    for (; !rs.eof(); rs.moveNext()) combos[nivel]->addItem(texto(rs[1]), rs[0].toInt32Or(0));
    if (combos[nivel]->listCount() > 0) {
        // A list with nodes starts without a choice and counts as 0 until one is made. While
        // loading, MostrarRegistro makes the choice itself.
        if (!cargandoNiveles_) combos[nivel]->setListIndex(-1);
        return;
    }
    // A branch that ends here has nothing deeper either, so this list and the rest get the single
    // entry with 0.
    for (int n = nivel; n <= 3; ++n) {
        combos[n]->clear();
        combos[n]->addItem("Ninguno...", 0);
        combos[n]->setListIndex(0);
    }
}

// No choice and "Ninguno..." both give 0, so callers cannot tell them apart and need not.
std::int16_t MFRMNovedadesConceptoFacturacion::NivelElegido(const ui::ComboBox& combo) const {
    return combo.listIndex() < 0 ? std::int16_t{0}
                                 : static_cast<std::int16_t>(combo.itemData(combo.listIndex()));
}

// The order is the same as in nivelesGuardados_, which lets GrabarModificacion compare the two
// arrays directly.
std::array<std::int16_t, 4> MFRMNovedadesConceptoFacturacion::NivelesElegidos() const {
    return {NivelElegido(MCBXNivel0), NivelElegido(MCBXNivel1), NivelElegido(MCBXNivel2),
            NivelElegido(MCBXNivel3)};
}

// Serves the description and both prices. The field is recognised by its address: the description
// is empty when it holds only spaces, while a price is empty when it is 0. Setting cancel rejects
// the field.
void MFRMNovedadesConceptoFacturacion::Obligatorio_Validate(const ui::Edit& campo, bool& cancel) {
    if (!LOC_CampoOK) return;
    const bool vacio = &campo == &FTXTDescripcion ? os::Trim(campo.text()).empty() : DecimalCampo(campo) == 0;
    if (!vacio) return;
    host().msgBox(kValorInvalido, ui::msg::Exclamation, "Atención");
    cancel = true;
}

// Does nothing while another validation is running or when the rubro is locked.
void MFRMNovedadesConceptoFacturacion::FTXTRubro_Validate(bool& cancel) {
    if (!LOC_CampoOK || FTXTRubro.readOnly()) return;
    // LOC_CampoOK is held false during the check, so validations set off meanwhile return at once
    // instead of nesting. The other code fields do the same.
    BanderaTemporal ocupado(LOC_CampoOK, false);
    if (!forms::ConManejoError(host(), false, [&] {
            // When the rubro is accepted, the field is rewritten with the code as the table holds
            // it. A false result from the error handler cancels the validation.
            db::RecordSet rs;
            if (business::ValidarRubro(s_, FTXTRubro.text(), "", rs))
                FTXTRubro.setText(texto(rs["RUB_CODIGO"]));
            return true;
        }))
        cancel = true;
}

// Looks the unit up and shows its abbreviation; a code that does not exist opens the unit grid for
// the user to choose from.
void MFRMNovedadesConceptoFacturacion::FPLICodigoUnidad_Validate(bool& cancel) {
    if (!LOC_CampoOK) return;
    BanderaTemporal ocupado(LOC_CampoOK, false);
    if (!forms::ConManejoError(host(), false, [&] {
            db::RecordSet rs =
                conexion().query("SELECT UNI_ABREVIATURA FROM UNIDADES WHERE UNI_CODIGO = ?",
                                 {db::Value(static_cast<std::int16_t>(EnteroCampo(FPLICodigoUnidad)))});
            if (!rs.eof()) {
                FTXTUnidad.setText(texto(rs[0]));
                return true;
            }
            // The grid works on the same session, so the mode of this form is put aside and
            // restored after it closes. The choice comes back through the session's GLO_
            // variables.
            const std::string modo = s_.GLO_Modo;
            business::AbrirAyudaSeleccion(s_, "MFRMGrillaUnidades");
            s_.GLO_Modo = modo;
            FPLICodigoUnidad.setText(std::to_string(s_.GLO_UnidadElegida));
            FTXTUnidad.setText(s_.GLO_DescripcionElegida);
            return true;
        }))
        cancel = true;
}

// Works like the unit's validation, but over the rates of tax 1, and shows the percentage beside
// the code. A rate with a null percentage is shown as 0.
void MFRMNovedadesConceptoFacturacion::FPLICodigoTasaIVA_Validate(bool& cancel) {
    if (!LOC_CampoOK) return;
    BanderaTemporal ocupado(LOC_CampoOK, false);
    if (!forms::ConManejoError(host(), false, [&] {
            db::RecordSet rs = conexion().query(
                "SELECT ITO_PORCENTAJE FROM IMPUESTOS WHERE ITO_CODIGOIMPUESTO = 1 AND ITO_CODIGO = ?",
                {db::Value(static_cast<std::int16_t>(EnteroCampo(FPLICodigoTasaIVA)))});
            if (!rs.eof()) {
                FPDSValorIVA.setText(rs[0].isNull() ? "0" : texto(rs[0]));
                return true;
            }
            // The grid gets the same tax number that the query above uses, and it is set before
            // the grid opens.
            s_.GLO_CodigoImpuesto = 1;
            const std::string modo = s_.GLO_Modo;
            business::AbrirAyudaSeleccion(s_, "MFRMGrillaImpuestos");
            s_.GLO_Modo = modo;
            FPLICodigoTasaIVA.setText(std::to_string(s_.GLO_TasaElegida));
            FPDSValorIVA.setText(db::Value(s_.GLO_PorcentajeElegido).toText());
            return true;
        }))
        cancel = true;
}

// Repeats at save time the checks a field's own validation may not have made, for example when the
// user never entered the field. It stops at the first field that fails.
bool MFRMNovedadesConceptoFacturacion::ValidarFormulario() {
    // The result is always false, so each check can return it directly. The focus moves only to a
    // field that can take it, because its frame may be disabled.
    auto rechazar = [&](ui::Control& campo) {
        host().msgBox("Se debe Ingresar un Valor Válido", ui::msg::Exclamation, "Atención");
        if (campo.isEffectivelyEnabled()) campo.setFocus();
        return false;
    };
    if (os::Trim(FTXTRubro.text()).empty()) return rechazar(FTXTRubro);
    if (os::Trim(FTXTDescripcion.text()).empty()) return rechazar(FTXTDescripcion);
    if (EnteroCampo(FPLICodigoUnidad) == 0) return rechazar(FPLICodigoUnidad);
    // Both prices must differ from 0, but only for the kinds that have them; otherwise the user
    // would be stopped by a field that is hidden.
    if (ConPrecios()) {
        if (DecimalCampo(FPDSPrecioVenta) == 0) return rechazar(FPDSPrecioVenta);
        if (DecimalCampo(FPDSPrecioCompra) == 0) return rechazar(FPDSPrecioCompra);
    }
    return true;
}

// Only a deletion asks. The second button is the default, so pressing Enter without reading does
// not delete.
bool MFRMNovedadesConceptoFacturacion::ConfirmarGrabacion() {
    if (ModoFormulario != "B") return true;
    return host().msgBox("Está seguro que desea eliminar el concepto de gasto de explotaci{on propia..?",
                         ui::msg::YesNo | ui::msg::Question | ui::msg::DefaultButton2,
                         "Atención") == ui::MsgResult::Yes;
}

// The 32 values ALTA_ARTICULOS and Modi_ARTICULOS share, with the stored ones a modification keeps.
std::vector<data::ArgumentoSP> MFRMNovedadesConceptoFacturacion::Argumentos(std::int32_t numero, bool alta) {
    // This text is sent for both the rubro and the sub-rubro, which are equal for the concepts
    // saved here.
    const std::string rubro = FTXTRubro.text();
    // Gives the default for an addition, for a missing row or for a null column, and otherwise the
    // stored value, so that a modification does not wipe data the form has no field for.
    const auto guardado = [&](const char* columna, db::Value siNulo) {
        return alta || registro_.eof() || registro_[columna].isNull() ? siNulo : registro_[columna];
    };
    // Dates travel as text of eight digits, so 5 March 2024 is "20240305"; "19000101" stands for
    // no date.
    const auto fechaGuardada = [&](const char* columna) {
        if (alta || registro_.eof() || registro_[columna].isNull()) return db::Value("19000101");
        return db::Value(registro_[columna].toDate().yyyymmdd());
    };
    // The two procedures receive these zeros with different types, double when adding and integer
    // when modifying. The value and its declared type have to change together.
    const db::Value cero = alta ? db::Value(0.0) : db::Value(std::int32_t{0});
    const int tipoCero = alta ? db::adDouble : db::adInteger;
    const int moneda =
        MCBXMoneda.listIndex() < 0 ? 0 : static_cast<int>(MCBXMoneda.itemData(MCBXMoneda.listIndex()));
    // The order is what gives each value its meaning, so a new one cannot be inserted in the
    // middle without changing both procedures. Accounts go empty for kinds without prices, a type
    // list without a choice sends 0 rather than -1, and the cost-list check counts only when it is
    // visible. Last supplier, dates and stock come from the stored row when modifying.
    return {arg(db::adInteger, db::Value(numero)),
            arg(db::adVarChar, db::Value(rubro)),
            arg(db::adVarChar, db::Value(rubro)),
            arg(db::adVarChar, db::Value(FTXTDescripcion.text())),
            arg(tipoCero, cero),
            arg(tipoCero, cero),
            arg(db::adVarChar,
                db::Value(ConPrecios() ? CodificarCuentaCampo(FMSKImputacionCompra) : std::string())),
            arg(db::adVarChar,
                db::Value(ConPrecios() ? CodificarCuentaCampo(FMSKImputacionVenta) : std::string())),
            arg(db::adSmallInt, db::Value(static_cast<std::int16_t>(std::max(0, MCBXTipoBien.listIndex())))),
            arg(db::adDouble, db::Value(DecimalCampo(FPDSPrecioCompra))),
            arg(db::adDouble, db::Value(DecimalCampo(FPDSPrecioVenta))),
            arg(db::adSmallInt, db::Value(static_cast<std::int16_t>(moneda))),
            arg(db::adVarChar, db::Value("")),
            arg(db::adSmallInt, db::Value(static_cast<std::int16_t>(EnteroCampo(FPLICodigoTasaIVA)))),
            arg(db::adSmallInt, guardado("ART_UENULTIMOPROV", db::Value(std::int16_t{0}))),
            arg(db::adInteger, guardado("ART_NUMEROULTIMOPROV", db::Value(std::int32_t{0}))),
            arg(db::adBoolean, db::Value(SCHKListacosto.visible() && SCHKListacosto.value())),
            arg(db::adBoolean, db::Value(false)),
            arg(db::adSmallInt, db::Value(std::int16_t{1})),
            arg(db::adInteger, db::Value(std::int32_t{0})),
            arg(db::adVarChar, db::Value("C")),
            arg(db::adSmallInt, db::Value(static_cast<std::int16_t>(EnteroCampo(FPLICodigoUnidad)))),
            arg(db::adVarChar, db::Value("")),
            arg(db::adVarChar, fechaGuardada("ART_ULTIMACOMPRA")),
            arg(db::adVarChar, fechaGuardada("ART_ULTIMAVENTA")),
            arg(db::adSmallInt, db::Value(static_cast<std::int16_t>(
                                    alta || registro_.eof() ? 0 : registro_["ART_EXISTENCIA"].toInt32Or(0)))),
            arg(db::adBoolean, db::Value(alta ? true : SCHKActivo.value())),
            arg(db::adSmallInt, db::Value(std::int16_t{0})),
            arg(db::adSmallInt, db::Value(std::int16_t{0})),
            arg(db::adSmallInt, db::Value(std::int16_t{0})),
            arg(db::adBoolean, db::Value(false)),
            arg(db::adDouble, db::Value(0.0))};
}

bool MFRMNovedadesConceptoFacturacion::GrabarAlta() {
    s_.ProcesoGrabacion = "GrabarAlta";
    // The number is read inside the save: the rubro's highest of every kind and sub-rubro, + 1, under
    // the numbering's lock (a second station adding to the rubro waits for this save).
    db::lockNumbering(*s_.GLO_ConexionTransaccion, "ARTICULOS|" + FTXTRubro.text());
    const db::Value max = s_.GLO_ConexionTransaccion->scalar(
        "SELECT MAX(ART_ARTICULO) FROM ARTICULOS WHERE ART_RUBRO = ?", {db::Value(FTXTRubro.text())});
    // A rubro whose highest number is 41 gives 42, and one without articles gives 1.
    numero_ = (max.isNull() ? 0 : max.toInt32()) + 1;
    // The field shows the number before the procedure runs; numero_ is what the level and audit
    // steps use.
    FPLIArticulo.setText(std::to_string(numero_));
    std::vector<data::ArgumentoSP> a = Argumentos(numero_, true);
    // After the shared values this procedure takes four more: the kind, an empty text, the letter
    // of the operation and the UEN.
    a.push_back(arg(db::adVarChar, db::Value(FacturacionExplotacion)));
    a.push_back(arg(db::adVarChar, db::Value("")));
    a.push_back(arg(db::adVarChar, db::Value("A")));
    a.push_back(arg(db::adSmallInt, db::Value(s_.GLO_CodigoUEN)));
    if (!LlamarADO("GrabarAlta", "ALTA_ARTICULOS", a)) return false;
    // Levels are added after the article, and only when the kind has them and MCBXNivel0 holds a
    // choice. If they fail, the whole addition counts as failed.
    return !ConNiveles() || NivelElegido(MCBXNivel0) == 0 || GrabarNiveles("Alta_EP1ArticulosNiveles");
}

// Saves the article first and then, if there is something to place, its levels.
bool MFRMNovedadesConceptoFacturacion::GrabarModificacion() {
    s_.ProcesoGrabacion = "GrabarModificacion";
    numero_ = EnteroCampo(FPLIArticulo);
    std::vector<data::ArgumentoSP> a = Argumentos(numero_, false);
    // Only three values follow the shared ones here: the kind is not sent, unlike in GrabarAlta.
    a.push_back(arg(db::adVarChar, db::Value("")));
    a.push_back(arg(db::adVarChar, db::Value("M")));
    a.push_back(arg(db::adSmallInt, db::Value(s_.GLO_CodigoUEN)));
    if (!LlamarADO("GrabarModificacion", "Modi_ARTICULOS", a)) return false;
    if (!ConNiveles() || NivelElegido(MCBXNivel0) == 0) return true;
    // The lists never show and nobody chooses in them: when they do not hold the stored placement whole
    // (a node the tree no longer holds, an income placement beside the expense tree they offer), what
    // they hold is not the concept's placement, and writing it would overwrite the stored one.
    if (nivelesGuardados_ && *nivelesGuardados_ != NivelesElegidos()) return true;
    // Whether to modify or add is decided by looking at the table now, not by what was found on
    // loading.
    const bool existe =
        !conexion()
             .query(
                 "SELECT 1 FROM EP1ARTICULOSNIVELES WHERE AN1_RUBRO = ? AND AN1_SUBRUBRO = ? AND "
                 "AN1_ARTICULO = ?",
                 {db::Value(FTXTRubro.text()), db::Value(FTXTRubro.text()), db::Value(numero_)})
             .eof();
    return GrabarNiveles(existe ? "Modi_EP1ArticulosNiveles" : "Alta_EP1ArticulosNiveles");
}

// Removes the article and then its levels, both by the same key. The levels are not touched if the
// first call fails, and a failure in either one fails the deletion.
bool MFRMNovedadesConceptoFacturacion::GrabarBaja() {
    s_.ProcesoGrabacion = "GrabarBaja";
    numero_ = EnteroCampo(FPLIArticulo);
    const std::string rubro = FTXTRubro.text();
    if (!LlamarADO(
            "GrabarBaja", "Baja_Articulos",
            {arg(db::adVarChar, db::Value(rubro)), arg(db::adVarChar, db::Value(rubro)),
             arg(db::adInteger, db::Value(numero_)), arg(db::adSmallInt, db::Value(s_.GLO_CodigoUEN))}))
        return false;
    if (!ConNiveles()) return true;
    return LlamarADO(
        "GrabarBaja", "Baja_EP1ArticulosNiveles",
        {arg(db::adVarChar, db::Value(rubro)), arg(db::adVarChar, db::Value(rubro)),
         arg(db::adInteger, db::Value(numero_)), arg(db::adSmallInt, db::Value(s_.GLO_CodigoUEN))});
}

// Both level procedures take the same eight values, so only the name changes. numero_ must already
// be set by the calling save. The step's name comes from the mode, because a modification may also
// need the procedure that adds.
bool MFRMNovedadesConceptoFacturacion::GrabarNiveles(const char* procedimiento) {
    const std::string rubro = FTXTRubro.text();
    return LlamarADO(
        ModoFormulario == "A" ? "GrabarAlta" : "GrabarModificacion", procedimiento,
        {arg(db::adVarChar, db::Value(rubro)), arg(db::adVarChar, db::Value(rubro)),
         arg(db::adInteger, db::Value(numero_)), arg(db::adSmallInt, db::Value(NivelElegido(MCBXNivel0))),
         arg(db::adSmallInt, db::Value(NivelElegido(MCBXNivel1))),
         arg(db::adSmallInt, db::Value(NivelElegido(MCBXNivel2))),
         arg(db::adSmallInt, db::Value(NivelElegido(MCBXNivel3))),
         arg(db::adSmallInt, db::Value(s_.GLO_CodigoUEN))});
}

// Builds a text such as "VS-42   Flete". It reads numero_, so it is right only after one of the
// three saves has set it.
std::string MFRMNovedadesConceptoFacturacion::InformacionAuditoria() {
    return FTXTRubro.text() + "-" + std::to_string(numero_) + "   " + FTXTDescripcion.text();
}

// Leaves the saved key in the same three session values that LeerRegistro reads, so a new concept
// can be found by the number it was given.
void MFRMNovedadesConceptoFacturacion::DespuesDeGrabar() {
    s_.GLO_RubroElegido = FTXTRubro.text();
    s_.GLO_SubrubroElegido = FTXTRubro.text();
    s_.GLO_ArticuloElegido = numero_;
}

// If the user decides not to discard the changes, the form stays open, and the cursor returns to
// the rubro when it can be edited.
bool MFRMNovedadesConceptoFacturacion::ConfirmarSalida() {
    if (ConfirmarDescarte()) return true;
    if (!FTXTRubro.readOnly() && FTXTRubro.isEffectivelyEnabled()) FTXTRubro.setFocus();
    return false;
}

}  // namespace catalogs
