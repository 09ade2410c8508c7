#include "catalogs/MFRMGrillaRubros.h"

namespace catalogs {

namespace {

constexpr const char* kSelect = "SELECT RUB_CODIGO, RUB_DESCRIPCION FROM RUBROARTICULO";
constexpr const char* kDiccionario =
    " JOIN DICARTICULOS ON DAR_RUBRO = RUB_CODIGO JOIN DICMAESTROCUENTAS ON DMA_CODIGOUENPROV = "
    "DAR_CODIGOUENPROV AND DMA_CODIGOPROV = DAR_CODIGOPROV AND DMA_CATEGORIA = 'Y'";

}  // namespace

MFRMGrillaRubros::MFRMGrillaRubros(data::Session& s)
    : GrillaCatalogo(s, "MFRMGrillaRubros", "FSPRRubros",
                     {.caption = "Maestro de Rubros",
                      .area = "SAR_SPRRUBROS",
                      .filasPagina = 13,
                      .ordenPorDefecto = "2¶RUB_DESCRIPCION²1¶RUB_CODIGO",
                      .columnas = {{"Código", "RUB_CODIGO", 1275, "TXT", ""},
                                   {"Descripción", "RUB_DESCRIPCION", 4395, "TXT", ""}}}) {
    Edicion({.formulario = "MFRMNovedadesrubroart", .salirEnSeleccion = false});
}

bool MFRMGrillaRubros::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre != "tipo") return GrillaCatalogo::AsignarPropiedad(nombre, valor);
    tipo = valor.toText();
    return true;
}

// The search text is not a condition here.
lookups::ConsultaAyuda MFRMGrillaRubros::Consulta() {
    if (tipo == "PT" || tipo == "MP") {
        lookups::ConsultaAyuda c{std::string(kSelect) + kDiccionario};
        c.Donde("DAR_CODIGOPROVEEDOR = ?", {db::Value(tipo)});
        return c;
    }
    lookups::ConsultaAyuda c{kSelect};
    if (tipo == "RT")
        c.Donde(std::string("(SELECT COUNT(*) FROM RUBROARTICULO R") + kDiccionario +
                " WHERE R.RUB_CODIGO = RUBROARTICULO.RUB_CODIGO) = 0");
    return c;
}

void MFRMGrillaRubros::Presets() {
    GrillaCatalogo::Presets();
    AplicarReglas(true);
}

void MFRMGrillaRubros::DespuesDeCargar() {
    GrillaCatalogo::DespuesDeCargar();
    forms::DefinicionTabla* t = tabla();
    AplicarReglas(t && t->CantidadFilas > 0);
}

// The central and selection-mode rules on top of what the list allows.
void MFRMGrillaRubros::AplicarReglas(bool hayFilas) {
    const bool central = s_.GLO_Unidad == "C";
    const bool seleccion = EnModoSeleccion();
    SCMDAgregar.setEnabled(central && !seleccion);
    SCMDModificar.setEnabled(hayFilas && !seleccion);
    SCMDBorrar.setEnabled(hayFilas && central && !seleccion);
    SCMDSeleccionar.setEnabled(hayFilas && seleccion);
    if (seleccion) {
        SCMDSalir.setVisible(!hayFilas);
        SCMDSalir.setEnabled(!hayFilas);
    }
    if (!hayFilas && tabla()) SCMDSalir.setFocus();
}

void MFRMGrillaRubros::LeerFilaElegida() {
    s_.GLO_RubroElegido = Texto("RUB_CODIGO");
    s_.GLO_DescripcionElegida = Texto("RUB_DESCRIPCION");
    s_.GLO_Respuesta = db::Value(true);
}

void MFRMGrillaRubros::SalirSinElegir() {
    s_.GLO_Respuesta = db::Value(false);
}

void MFRMGrillaRubros::AntesDeEditar(std::string_view modo) {
    if (modo == "A") s_.GLO_RubroElegido = " ";
}

}  // namespace catalogs
