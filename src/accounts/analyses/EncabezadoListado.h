#pragma once
// The page heading of the analysis grids that print themselves: the company data of DATOSLISTADOS
// (row DAT_CODIGO 1) written in the grid's print codes. A company without the row prints blank lines
// in its place.
#include "data/Session.h"

#include <string>

namespace accounts {

struct DatosListado {
    std::string empresa;    // trimmed DAT_EMPRESA
    std::string direccion;  // "Calle 123 1 B - (2600) Venado Tuerto - Santa Fe"
    std::string telefonos;  // DAT_TELEFONOS
};

// Row 1 of DATOSLISTADOS on the session's ADO connection. The province is read where the row has it.
DatosListado LeerDatosListado(data::Session& s);

// Print codes: "/fn\"Arial\"" and size "/fz\"18\"", bold "/fb1".
std::string CodigoFuente(const std::string& nombre, int tamanio, bool negrita = false, bool cursiva = false);

// Three blank lines, the company name (Arial 18 bold), the address (Arial 10 italic), "Tel-Fax: " and
// the phones; with `fechaALaDerecha` "Fecha: " and the date at the right of that line.
std::string EncabezadoEmpresa(const DatosListado& d, const std::string& fechaALaDerecha);

}  // namespace accounts
