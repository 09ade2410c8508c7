/*
 * Lists the rows of SNSAARTICULOS that belong to one article and hands the picked GTIN on through
 * the session globals. Presets copies the article from those globals into the read-only boxes, and
 * from then on the boxes are the source: Consulta filters by them, and LeerFilaElegida and
 * AntesDeEditar write them back. The position in filaRecordada_ links a choice to the next
 * ListaCargada, which returns the cursor to that row.
 */
#include "catalogs/MFRMGrillaArticuloGtin.h"

#include "documents/catalog/NovedadesCatalogo.h"

namespace catalogs {

MFRMGrillaArticuloGtin::MFRMGrillaArticuloGtin(data::Session& s)
    : GrillaCatalogo(s, "MFRMGrillaArticuloGtin", "FSPRGrillaArticulo",
                     {.caption = "Asociación de GTIN's a Artículos",
                      .area = "SAR_SPRARTICULOSGTIN",
                      .filasPagina = 10,
                      .columnas = {{"GTIN", "SAR_GTIN", 2000, "TXT", ""},
                                   {"Descripción", "SAR_DESCRIPCION", 5400, "TXT", ""},
                                   {"p/Serie", "PORSERIE", 900, "INT", ""},
                                   {"Cantidad Envase", "SAR_CANTIDADENVASE", 1800, "DBL", ""}}}) {
    Edicion({.formulario = "MFRMNovedadesArticuloGtin", .agregarEnSeleccion = true});
    ListaVacia("No Hay Registros para Visualizar", ui::msg::Critical);
    MLBLArticulo.setCaption("Artículo");
    // Consulta takes its filter from these boxes, so typing in them would switch the list to
    // another article.
    for (ui::Edit* e :
         std::initializer_list<ui::Edit*>{&FTXTRubro, &FPLIArticulo, &FTXTArticuloDescripcion}) {
        e->setReadOnly(true);
        e->setBackColor(kColorBloqueado);
        e->setTabStop(false);
    }
    FTXTArticuloDescripcion.setWidthChars(25);
    // The article's row above the grid, as the article list's filters.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&MLBLArticulo, &FTXTRubro, &FPLIArticulo,
                                                              &FTXTArticuloDescripcion})
        c->setLayoutRow(0);
    // The list is the article's whole: nothing to search.
    FTXTBuscar.setVisible(false);
    SCMDBuscar.setVisible(false);
}

void MFRMGrillaArticuloGtin::Presets() {
    GrillaCatalogo::Presets();
    FTXTRubro.setText(s_.GLO_RubroElegido);
    FPLIArticulo.setText(std::to_string(s_.GLO_ArticuloElegido));
    FTXTArticuloDescripcion.setText(s_.GLO_DescripcionElegida);
    // Zero stands for no remembered row: ListaCargada moves the cursor only for positions from 1
    // up.
    filaRecordada_ = 0;
}

lookups::ConsultaAyuda MFRMGrillaArticuloGtin::Consulta() {
    lookups::ConsultaAyuda c{
        "SELECT SAR_GTIN, SAR_DESCRIPCION, CASE WHEN SAR_PORSERIE = 'S' THEN 1 ELSE 0 END AS PORSERIE, "
        "SAR_CANTIDADENVASE FROM SNSAARTICULOS"};
    const std::string rubro = FTXTRubro.text();
    // The rubro is bound twice, as rubro and as sub-rubro, so a row whose SAR_SUBRUBRO differs
    // from its SAR_RUBRO is not listed. Rubro "X" and article 25 give the parameters "X", "X", 25.
    c.Donde("SAR_RUBRO = ? AND SAR_SUBRUBRO = ? AND SAR_ARTICULO = ?",
            {db::Value(rubro), db::Value(rubro), db::Value(NovedadesCatalogo::EnteroCampo(FPLIArticulo))});
    return c;
}

void MFRMGrillaArticuloGtin::LeerFilaElegida() {
    s_.GLO_RubroElegido = FTXTRubro.text();
    s_.GLO_SubrubroElegido = FTXTRubro.text();
    s_.GLO_ArticuloElegido = NovedadesCatalogo::EnteroCampo(FPLIArticulo);
    s_.GLO_GtinElegido = Texto("SAR_GTIN");
    s_.GLO_Respuesta = db::Value(true);
    if (GR_Det) filaRecordada_ = GR_Det->AbsolutePosition();
}

void MFRMGrillaArticuloGtin::SalirSinElegir() {
    // In maintenance GLO_Respuesta keeps its value; only a lookup gets the False.
    if (EnModoSeleccion()) s_.GLO_Respuesta = db::Value(false);
}

// The edit form takes the article from the globals: the boxes' own, also for an add.
void MFRMGrillaArticuloGtin::AntesDeEditar(std::string_view) {
    s_.GLO_RubroElegido = FTXTRubro.text();
    s_.GLO_SubrubroElegido = FTXTRubro.text();
    s_.GLO_ArticuloElegido = NovedadesCatalogo::EnteroCampo(FPLIArticulo);
    s_.GLO_DescripcionElegida = FTXTArticuloDescripcion.text();
}

void MFRMGrillaArticuloGtin::ListaCargada(bool vacia) {
    SCMDModificar.setEnabled(!vacia);
    SCMDBorrar.setEnabled(!vacia);
    SCMDSeleccionar.setEnabled(!vacia);
    // The list may have shrunk since the row was remembered: if maxRows() falls from 5 to 4, a
    // remembered 5 is ignored and the cursor is not moved.
    if (!vacia && filaRecordada_ > 0 && filaRecordada_ <= grilla.maxRows())
        grilla.setActiveCell(filaRecordada_, 1);
}

}  // namespace catalogs
