#include "catalogs/MFRMGrillaVendedores.h"

#include "catalogs/Vendedores.h"
#include "data/FuncionesAPIs.h"
#include "data/Numeradores.h"

namespace catalogs {

MFRMGrillaVendedores::MFRMGrillaVendedores(data::Session& s)
    : GrillaCatalogo(s, "MFRMGrillaVendedores", "FSPRGrillaVendedores",
                     {.caption = "Maestro de Responsables de Cuentas",
                      .area = "SAR_SPRVENDEDORES",
                      .filasPagina = 13,
                      .ordenPorDefecto = "3¶VEN_RAZONSOCIAL²1¶VEN_UENVENDEDOR²2¶VEN_CODIGOVENDEDOR",
                      .columnas = {{"UEN", "VEN_UENVENDEDOR", 840, "INT", ""},
                                   {"Código", "VEN_CODIGOVENDEDOR", 1080, "INT", ""},
                                   {"Razon social", "VEN_RAZONSOCIAL", 3400, "TXT", ""},
                                   {"Domicilio", "VEN_DOMICILIO", 2600, "TXT", ""},
                                   {"Teléfono", "VEN_TELEFONO", 1500, "TXT", ""}}}) {
    Edicion({.formulario = "MFRMNovedadesVendedores", .borrar = false, .agregarEnSeleccion = true});
    ListaVacia("No Hay Registros para Visualizar", ui::msg::Exclamation);
    BusquedaAlEscribir();
}

bool MFRMGrillaVendedores::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "LOC_UEN") {
        LOC_UEN = valor.isNull() ? std::int16_t{0} : valor.toInt16();
        return true;
    }
    if (nombre == "Figura") {
        Figura = valor.toText();
        return true;
    }
    return GrillaCatalogo::AsignarPropiedad(nombre, valor);
}

void MFRMGrillaVendedores::Presets() {
    GrillaCatalogo::Presets();
    s_.GLO_UenElegida = 0;
    s_.GLO_CodigoElegido = 0;
    const FiguraVendedor* f = BuscarFigura(Figura);
    setCaption(f ? f->titulo : "Maestro de Responsables de Cuentas");
    grilla.setFocus();  // the list shows at once: the grid's focus loads it
}

lookups::ConsultaAyuda MFRMGrillaVendedores::Consulta() {
    lookups::ConsultaAyuda c{
        "SELECT VEN_UENVENDEDOR, VEN_CODIGOVENDEDOR, VEN_RAZONSOCIAL, VEN_DOMICILIO, VEN_TELEFONO FROM "
        "MAESTROVENDEDORES"};
    CondicionDesde(c, "VEN_RAZONSOCIAL");
    if (LOC_UEN != 0) c.Donde("VEN_UENVENDEDOR = ?", {db::Value(LOC_UEN)});
    if (const FiguraVendedor* f = BuscarFigura(Figura)) c.Donde(f->condicion);
    return c;
}

void MFRMGrillaVendedores::LeerFilaElegida() {
    s_.GLO_UenElegida = Entero16("VEN_UENVENDEDOR");
    s_.GLO_CodigoElegido = Entero("VEN_CODIGOVENDEDOR");
    s_.GLO_NombreElegido = Texto("VEN_RAZONSOCIAL");
}

void MFRMGrillaVendedores::AntesDeEditar(std::string_view modo) {
    if (modo != "A") return;
    s_.GLO_UenElegida = LOC_UEN;
    s_.GLO_CodigoElegido = 0;
}

// While simulating another UEN a row is modified only where its UEN keeps no sellers numerator of its
// own.
bool MFRMGrillaVendedores::EdicionPermitida(std::string_view modo) {
    if (modo != "M" || !HayFilaElegida() || !data::SimulaOtraUen(s_)) return true;
    if (!data::ExisteNumeradorSucursal(s_, Entero16("VEN_UENVENDEDOR"), kNumeradorVendedor)) {
        host().msgBox("Mientras simula otra Uen no se puede realizar la operación solicitada",
                      ui::msg::Critical, "Atención");
        return false;
    }
    return true;
}

std::vector<forms::PropiedadApertura> MFRMGrillaVendedores::PropiedadesEdicion() {
    return {{"Figura", db::Value(Figura)}};
}

// Selection: Seleccionar while there are rows, Agregar and Salir only for an empty list. Maintenance:
// Modificar follows the rows.
void MFRMGrillaVendedores::ListaCargada(bool vacia) {
    if (EnModoSeleccion()) {
        SCMDAgregar.setEnabled(vacia);
        SCMDSalir.setEnabled(vacia);
        SCMDSeleccionar.setEnabled(!vacia);
    } else {
        SCMDModificar.setEnabled(!vacia);
    }
    if (vacia && SCMDAgregar.isEffectivelyVisible()) SCMDAgregar.setFocus();
}

}  // namespace catalogs
