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
                                   {"Uen", "DEP_UEN", 840, "INT", ""}}}) {}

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
}

lookups::ConsultaAyuda MFRMGrillaDepositos::Consulta() {
    lookups::ConsultaAyuda c{"SELECT DEP_DEPOSITO, DEP_DESCRIPCION, DEP_UEN FROM DEPOSITOS"};
    CondicionDesde(c, "DEP_DESCRIPCION");
    if (!EnModoSeleccion()) return c;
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
    s_.GLO_Respuesta = db::Value(!EnModoSeleccion());
}

}  // namespace catalogs
