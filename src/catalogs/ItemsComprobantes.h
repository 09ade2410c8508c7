#pragma once
// What the voucher-item browse and edit form share of the row of ITEMSCOMPROBANTES: the accumulator
// codes and the net classifications with their texts (in the order of the edit form's lists), and
// the movement-class ranges of the withholding and perception items.
#include <string>
#include <vector>

namespace catalogs {

struct Acumulador {
    const char* codigo;
    const char* textoGrilla;
};
// "O" No Gravado, "N" Gravado, "I" I.V.A., "ICER" ... "RETGA": index = position in the edit form's list.
const std::vector<Acumulador>& AcumuladoresItem();

struct Clasificacion {
    const char* codigo;
    const char* texto;
};
// "N" Ninguno, "M" Mercadería ... "O" Otros.
const std::vector<Clasificacion>& ClasificacionesItem();

// The CASE that turns a code column into its grid text.
std::string CasoAcumulador(const std::string& columna);
std::string CasoClasificacion(const std::string& columna);

// A class range within the purchase (202-225) or sale (227-249) withholdings and perceptions.
bool EsRangoRetenciones(long inicial, long final);

}  // namespace catalogs
