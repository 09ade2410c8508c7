/*
 * Saves and restores a list's row around an edit, and compares form controls with the values kept
 * in their tags. The caller owns the bookmark and passes the same `marca` first with "G" and later
 * with "D".
 */
#include "business/Registros.h"

#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

namespace business {

namespace {

// A numeric 0 counts as no identification, so the restore falls back to the bookmark.
bool tieneIdentificacion(const db::Value& identificacion) {
    return !identificacion.isEmpty() && !(identificacion.isNumeric() && identificacion.toDouble() == 0);
}

void volverAMarca(db::RecordSet& rs, const db::Value& marca) {
    if (marca.isEmpty() || !marca.isNumeric()) return;
    double numero = marca.toDouble();
    // The set may have fewer rows than when the mark was taken; a mark out of range leaves the
    // current row alone.
    if (numero < 0 || numero > rs.recordCount()) return;
    rs.setBookmark(static_cast<db::RecordSet::Bookmark>(numero));
}

void buscarIdentificacion(db::RecordSet& rs, db::Value& marca, const db::Value& identificacion) {
    // A linear scan that stops on the matching row, leaving the set there for the caller.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        if (db::Value::compare(rs["TRA_IDENTIFICACION"], identificacion) == 0) {
            marca = db::Value(static_cast<long long>(rs.bookmark()));
            return;
        }
    }
    // Reached with the set at its end. `marca` keeps its old value here, as no row was identified.
    if (rs.recordCount() > 0) rs.moveFirst();
}

}  // namespace

void PosicionarRegistro(db::RecordSet* rs, db::Value& marca, std::string_view modo, std::string_view accion,
                        const db::Value& identificacion) {
    if (!rs || rs->eof()) return;
    if (modo == "G") {
        marca = db::Value(static_cast<long long>(rs->bookmark()));
    } else if (modo == "D") {
        // Other actions, a deletion for instance, have no row to look for and use the bookmark.
        bool alta = accion == "A" || accion == "M";
        if (alta && tieneIdentificacion(identificacion))
            buscarIdentificacion(*rs, marca, identificacion);
        else
            volverAMarca(*rs, marca);
    }
}

namespace {

// The text forms here must match those stored in the tags, or an untouched control would count as
// changed.
std::string valorActual(const ui::Control& control) {
    switch (control.kind()) {
        case ui::Kind::Combo:
            return static_cast<const ui::ComboBox&>(control).text();
        case ui::Kind::Check:
            return static_cast<const ui::CheckBox&>(control).value() ? "1" : "0";
        case ui::Kind::Option:
            return static_cast<const ui::OptionButton&>(control).value() ? "True" : "False";
        case ui::Kind::Text:
        case ui::Kind::Integer:
        case ui::Kind::Decimal:
        case ui::Kind::Date:
        case ui::Kind::Mask:
        case ui::Kind::Memo:
        case ui::Kind::Currency:
            return static_cast<const ui::Edit&>(control).value();
        default:
            return control.tag();  // controls without a value cannot change one
    }
}

}  // namespace

bool ControlesSinCambios(std::initializer_list<const ui::Control*> controles) {
    for (const ui::Control* control : controles)
        if (control && valorActual(*control) != control->tag()) return false;
    return true;
}

}  // namespace business
