#pragma once
// The label grid of the mailing forms (the label print's MFRMMailing and the mail's account selection
// MFRMSeleccionCuentas), written once: its six columns, the list query and its orders, the filling
// of the rows and the writing of one working mark (Modi_MaestroEtiquetas, kind "M").
#include "data/Session.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/Grid.h"

#include <cstdint>
#include <string>

namespace accounts {

struct GrillaEtiquetas {
    static constexpr int ColMarca = 1, ColUen = 2, ColCuenta = 3, ColRazonSocial = 4, ColDomicilio = 5,
                         ColCiudad = 6;
    static constexpr int OrdenMarca = 0, OrdenCuenta = 1, OrdenRazonSocial = 2;
};

// Headers, widths and cell kinds (the mark a check box, the rest static).
void DefinirGrillaEtiquetas(ui::Grid& g);
// The SELECT of the six columns over the labels and their accounts, without a condition; with
// `conMarca` false the mark column is always 0.
std::string ConsultaGrillaEtiquetas(bool conMarca = true);
// " Order By ..." for an order key and direction.
std::string OrdenGrillaEtiquetas(int orden, bool descendente);
// The rows of the query into the grid; the row count.
int LlenarGrillaEtiquetas(ui::Grid& g, db::RecordSet& rs);
// The working mark of one label; False when it was not written (its own error boxes kept silent).
bool GrabarMarcaEtiqueta(data::Session& s, std::int16_t uen, std::int32_t cuenta, bool marca);

}  // namespace accounts
