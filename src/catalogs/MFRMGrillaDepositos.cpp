/*
 * Lists deposits either for maintenance or for choosing one, and the mode decides how much is
 * shown. Consulta narrows the list by UEN only in selection mode. The outcome goes to the session:
 * LeerFilaElegida writes the choice, DespuesDeCargar clears it when nothing was listed, and
 * SalirSinElegir only sets the answer.
 */
#include "catalogs/MFRMGrillaDepositos.h"

#include "business/journal/Asientos.h"

namespace catalogs {

MFRMGrillaDepositos::MFRMGrillaDepositos(data::Session& s)
    : GrillaCatalogo(s, "MFRMGrillaDepositos", "FSPRDepositos",
                     {.caption = "Tabla de Depósitos",
                      .area = "SAR_SPRDEPOSITOS",
                      .filasPagina = 13,
                      .ordenPorDefecto = "2¶DEP_DESCRIPCION²1¶DEP_DEPOSITO",
                      .columnas = {{"Código", "DEP_DEPOSITO", 1275, "INT", ""},
                                   {"Descripción", "DEP_DESCRIPCION", 4395, "TXT", ""},
                                   {"Uen", "DEP_UEN", 840, "INT", ""}}}) {
    Edicion({.formulario = "MFRMNovedadesDepositos"});
    ListaVacia("No Hay Registros para Visualizar\rDebe Actualizar esta Tabla", ui::msg::Critical);
}

bool MFRMGrillaDepositos::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "UenDeposito") {
        UenDeposito = valor.toInt32Or(0);
        return true;
    }
    if (nombre == "IgnoraUsoDepositosAjenos") {
        IgnoraUsoDepositosAjenos = valor.toBoolOr(false);
        return true;
    }
    return GrillaCatalogo::AsignarPropiedad(nombre, valor);
}

void MFRMGrillaDepositos::Presets() {
    GrillaCatalogo::Presets();
    if (UenDeposito > 0) setCaption(caption() + "   Uen: " + std::to_string(UenDeposito));
    // Deposits are edited at the central installation only.
    const bool central = s_.GLO_Unidad == "C";
    // Comes after the base Presets so that this setting of the three buttons is the one that
    // remains.
    for (ui::Button* b : {&SCMDAgregar, &SCMDModificar, &SCMDBorrar}) b->setEnabled(central);
}

void MFRMGrillaDepositos::DespuesDeCargar() {
    GrillaCatalogo::DespuesDeCargar();
    forms::DefinicionTabla* t = tabla();
    // Without a table the earlier choice is left as it was; only a loaded list with no rows clears
    // it.
    if (!t || t->CantidadFilas > 0) return;
    // An empty list chooses nothing: a caller reading the choice finds none.
    s_.GLO_DepositoElegido = 0;
    s_.GLO_DescripcionElegida.clear();
}

lookups::ConsultaAyuda MFRMGrillaDepositos::Consulta() {
    lookups::ConsultaAyuda c{"SELECT DEP_DEPOSITO, DEP_DESCRIPCION, DEP_UEN FROM DEPOSITOS"};
    CondicionDesde(c, "DEP_DESCRIPCION");
    if (!EnModoSeleccion()) return c;
    // A UEN given by the caller wins over both flags: with UenDeposito 4, only deposits of UEN 4
    // are listed even if IgnoraUsoDepositosAjenos is set. GeneraAsientosSucursal comes last, so it
    // is called only when neither flag has already lifted the limit.
    if (UenDeposito != 0)
        c.Donde("DEP_UEN = ?", {db::Value(UenDeposito)});
    else if (!s_.GLO_UsaDepositosAjenos && !IgnoraUsoDepositosAjenos &&
             business::GeneraAsientosSucursal(conexion(), s_.GLO_UenProceso))
        c.Donde("DEP_UEN = ?", {db::Value(s_.GLO_UenProceso)});
    return c;
}

void MFRMGrillaDepositos::LeerFilaElegida() {
    s_.GLO_DepositoElegido = Entero16("DEP_DEPOSITO");
    s_.GLO_DescripcionElegida = Texto("DEP_DESCRIPCION");
    s_.GLO_Respuesta = db::Value(true);
}

void MFRMGrillaDepositos::SalirSinElegir() {
    // Dropped here so that the exception does not carry over to a later opening of the same
    // object.
    IgnoraUsoDepositosAjenos = false;
    s_.GLO_Respuesta = db::Value(!EnModoSeleccion());
}

}  // namespace catalogs
