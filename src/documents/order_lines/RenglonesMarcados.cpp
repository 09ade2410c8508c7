#include "documents/order_lines/RenglonesMarcados.h"

#include "documents/order_lines/ColumnasRenglonPedido.h"
#include "platform/ui/Grid.h"

namespace documents {

using namespace colpedido;

std::vector<int> FilasMarcadas(const ui::Grid& g) {
    std::vector<int> filas;
    for (int fila = 1; fila <= g.maxRows(); ++fila)
        if (g.value(fila, ColMarca) == "1") filas.push_back(fila);
    return filas;
}

std::string TextoFilasMarcadas(const ui::Grid& g) {
    std::string marcadas;
    for (int fila : FilasMarcadas(g)) {
        for (int c = 1; c <= ColumnasRenglonPedido; ++c) marcadas += (c > 1 ? "\t" : "") + g.value(fila, c);
        marcadas += "\n";
    }
    return marcadas;
}

}  // namespace documents
