/*
 * Lists postal codes filtered by two free text fields, the official code and the name. Presets
 * fills the fields and places the focus, and Consulta reads both fields again when the query is
 * built. A code passed by the caller thus works exactly like a typed one, and the user can change
 * it.
 */
#include "lookups/IEMFRMAyuCodigoPostal.h"

#include "business/CodigosPostales.h"
#include "forms/Validacion.h"

namespace lookups {

// The list is identified by CPT_CODIGO, which no column shows, so the query has to select it
// besides the three visible columns. Provincia has an empty order list, unlike the other two.
IEMFRMAyuCodigoPostal::IEMFRMAyuCodigoPostal(data::Session& s)
    : Ayuda(
          s, "IEMFRMAyuCodigoPostal", "FSPRGrillaCodPostales",
          {.caption = "Códigos Postales",
           .area = "SAR_SPRCODPOS",
           .filasPagina = 13,
           .ordenPorDefecto = "1¶CPT_CODIGOOFICIAL²2¶CPT_DESCRIPCION",
           .columnas = {{"Código", "CPT_CODIGOOFICIAL", 1350, "TXT", "1¶CPT_CODIGOOFICIAL²2¶CPT_DESCRIPCION"},
                        {"Denominación", "CPT_DESCRIPCION", 4620, "TXT",
                         "2¶CPT_DESCRIPCION²1¶CPT_CODIGOOFICIAL"},
                        {"Provincia", "CPT_PROVINCIA", 1065, "INT", ""}},
           .campoCodigo = "CPT_CODIGO",
           .campoNombre = "CPT_DESCRIPCION"}) {
    MLBLDenominacion.setCaption("Denominación :");
    MLBLDenominacion.setLayoutRow(1);
    FtxtDenominacion.setTabIndex(kTabCampos);
    FtxtDenominacion.setLayoutRow(1);
    MLBLCodigoPostal.setCaption("Código Postal :");
    MLBLCodigoPostal.setLayoutRow(2);
    FtxtCodigoPostal.setTabIndex(kTabCampos + 1);
    FtxtCodigoPostal.setMaxLength(10);
    FtxtCodigoPostal.setLayoutRow(2);
}

bool IEMFRMAyuCodigoPostal::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre != "parcodigooficial") return Ayuda::AsignarPropiedad(nombre, valor);
    parcodigooficial = valor.toText();
    return true;
}

void IEMFRMAyuCodigoPostal::Presets() {
    FtxtDenominacion.setText("");
    FtxtCodigoPostal.setText("");
    if (Action != 5) return;
    if (!parcodigooficial.empty()) {
        // The text must be in the field before the focus reaches the grid, because that focus
        // loads the list and the query reads the code from the field.
        FtxtCodigoPostal.setText(parcodigooficial);
        EnfocarGrilla();
    } else if (!forms::EsControlActivo(*this, FtxtDenominacion)) {
        // Reached only when the name field does not have the focus yet, so the focus is not set
        // twice.
        FtxtDenominacion.setFocus();
    }
}

ConsultaAyuda IEMFRMAyuCodigoPostal::Consulta() {
    ConsultaAyuda c{"SELECT CPT_CODIGO, CPT_CODIGOOFICIAL, CPT_DESCRIPCION, CPT_PROVINCIA FROM CODIGOPOSTAL"};
    if (const std::string codigo = FtxtCodigoPostal.text(); !codigo.empty()) {
        // The SQL fragment and its values come as a pair and are handed on together, so that
        // placeholders and bound values keep matching.
        business::CondicionCodigoOficial donde = business::CondicionOficial(codigo);
        c.Donde(std::move(donde.sql), std::move(donde.valores));
    }
    // Compared as typed, without trimming. With both fields filled, a row has to meet the code
    // condition and this one.
    if (const std::string nombre = FtxtDenominacion.text(); !nombre.empty())
        c.Donde("CPT_DESCRIPCION >= ?", {db::Value(nombre)});
    return c;
}

}  // namespace lookups
