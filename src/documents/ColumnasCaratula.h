#pragma once
// The column tables of the carátula grids the treasury documents share, written once: the values grid
// (26 columns: the value line's fields by the default columns of treasury::LineaValor, its detail
// text, "Total $" and the cheque lock key) and the accounting-lines grid (22 columns: concept or ledger
// account, "Referencia", the bank voucher a line carries, the side and the amounts). A document with a
// column of its own after them passes `columnaFinal` (a hidden text column, 27 or 23).
#include "business/CuentaContable.h"
#include "forms/DefinicionTabla.h"
#include "platform/ui/Grid.h"

namespace documents {

namespace colvalores {
inline constexpr int Clase = 1, Descripcion = 4, Detalle = 24, Total = 25, ClaveBloqueo = 26, Cantidad = 26;
}
namespace coldccontab {
inline constexpr int Concepto = 1, Cuenta = 4, Referencia = 7, DH = 17, Monto = 21, Cantidad = 22;
}

// How a document's values grid differs: the outgoing grid of a document with two (`egreso`) spells its
// headings with their accents; "Total $" takes `decimalesTotal` decimals within plus or minus
// `maximoTotal`, and "Cambio" stays within plus or minus `maximoCambio`.
struct FormatoGrillaValores {
    bool egreso = false;
    int decimalesTotal = 2;
    const char* maximoTotal = "9999999.99";
    const char* maximoCambio = "9999999.99";
};

// An edit grid that takes new rows and deletions, `filasVisibles` rows high.
void DefinirGrillaValores(ui::Grid& g, forms::DefinicionTabla& t, int filasVisibles,
                          bool columnaFinal = false, const FormatoGrillaValores& f = {});
// Its "Cuenta" cell takes the mask of the company's chart layout (`formato`), so that it shows the
// account's display code.
void DefinirGrillaDCContabilidad(ui::Grid& g, forms::DefinicionTabla& t,
                                 const business::FormatoCuenta& formato, int filasVisibles,
                                 bool columnaFinal = false);

}  // namespace documents
