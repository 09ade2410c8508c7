#pragma once
// The description of one grid column, as the forms set it up and the grid engine reads it.
#include <string>

namespace forms {

struct DefinicionColumna {
    // "TXT" text; "BYT", "INT", "LNG", "SNG", "DBL", "BOO" numbers (remembered keys compare by it).
    std::string TipoDato = "TXT";
    std::string Titulo;  // the data name the forms use in their messages ("Pago", "Cambio")
    bool Editable = false;
    bool ReemplazarAlEditar = false;  // the grid's EditModeReplace (every grid replaces a cell typed over)
    bool RecordarAlIngresar = false;  // the text goes to ValorGuardado when the cursor enters the row
    bool Ordenable = false;           // a header double click sorts by `Orden`
    std::string Orden;                // order list while the grid is sorted by this column
    // Browse grids: the remembered key of the selected row; edit grids: the text the cell had
    // when the cursor entered its row.
    std::string ValorGuardado;
};

}  // namespace forms
