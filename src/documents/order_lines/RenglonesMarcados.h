#pragma once
// The rows the user marked in the order-line selection grid (ColumnasRenglonPedido.h): what a document
// that copies the chosen order lines reads, and the text the selection hands back to its caller.
#include <string>
#include <vector>

namespace ui {
class Grid;
}

namespace documents {

// The rows whose mark column holds "1", in the grid's order.
std::vector<int> FilasMarcadas(const ui::Grid& g);
// The marked rows, one line each, their 62 values separated by tabs (the selection's
// "FSPRPedidosRenglon").
std::string TextoFilasMarcadas(const ui::Grid& g);
// The 62 values of one row, column 1 first (index 0).
std::vector<std::string> ValoresFila(const ui::Grid& g, int fila);
// The rows of such a text back, each its values (a short line padded with empty values).
std::vector<std::vector<std::string>> FilasDeTexto(const std::string& texto);

}  // namespace documents
