/*
 * Fills a combo with the currencies and reads the chosen one back from the item data, so the
 * padded, cut display text never has to be parsed.
 */
#include "lookups/exchange_rates/ListaMonedas.h"

#include "lookups/exchange_rates/LectorCambiosMonedas.h"
#include "platform/os/Text.h"

#include <optional>

namespace lookups {

namespace {

// Cut or padded with blanks to `ancho` characters.
std::string ajustar(std::string_view texto, std::size_t ancho) {
    // Length is counted in characters, not bytes, so an accented letter takes one place: "12" cut
    // or padded to 3 gets one blank.
    std::string out(os::utf8Prefix(texto, ancho));
    const std::size_t largo = os::utf8Length(out);
    if (largo < ancho) out.append(ancho - largo, ' ');
    return out;
}

}  // namespace

std::string TextoMonedaCambios(const std::string& codigo, const std::string& nombre) {
    // The last character is kept even when it is a zero: "007" becomes "7" and "000" becomes "0".
    std::string numero = os::Trim(codigo);
    while (numero.size() > 1 && numero.front() == '0') numero.erase(0, 1);
    return ajustar(numero, 3) + " - " + ajustar(os::upperCase(os::Trim(nombre)), 40);
}

std::string CodigoMonedaElegida(const ui::ComboBox& combo) {
    if (combo.listIndex() < 0) return {};
    return std::to_string(combo.itemData(combo.listIndex()));
}

std::int16_t MonedaElegida(const ui::ComboBox& combo) {
    if (combo.listIndex() < 0) return 0;
    return static_cast<std::int16_t>(combo.itemData(combo.listIndex()));
}

void LlenarMonedasCambios(db::Connection& conexion, ui::ComboBox& combo) {
    std::optional<long> elegida;
    // Read before combo.clear(), which takes the item and its data away; after the refill the code
    // finds the item again wherever it now stands.
    if (combo.listIndex() >= 0) elegida = combo.itemData(combo.listIndex());
    db::RecordSet rs = LeerMonedasCambios(conexion);
    combo.clear();
    for (; !rs.eof(); rs.moveNext()) {
        const db::Value codigo = rs["MON_CODIGO"];
        combo.addItem(TextoMonedaCambios(codigo.toText(), rs["MON_DENOMINACION"].toText()),
                      codigo.isNumeric() ? codigo.toInt32() : 0);
    }
    if (elegida) combo.setListIndex(combo.findItemData(*elegida));
}

}  // namespace lookups
