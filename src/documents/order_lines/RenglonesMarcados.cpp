/*
 * Collects the marked rows of the order-line grid and carries them as text: TextoFilasMarcadas
 * writes tabs between values and a line feed after each row, and FilasDeTexto splits on the same
 * characters. Cell values must therefore contain neither.
 */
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

std::vector<std::string> ValoresFila(const ui::Grid& g, int fila) {
    std::vector<std::string> v;
    for (int c = 1; c <= ColumnasRenglonPedido; ++c) v.push_back(g.value(fila, c));
    return v;
}

std::vector<std::vector<std::string>> FilasDeTexto(const std::string& texto) {
    std::vector<std::vector<std::string>> filas;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        std::size_t fin = texto.find('\n', inicio);
        if (fin == std::string::npos) fin = texto.size();
        const std::string linea = texto.substr(inicio, fin - inicio);
        // The start moves on before the empty-line test, otherwise the continue would repeat the
        // same line forever.
        inicio = fin + 1;
        if (linea.empty()) continue;
        std::vector<std::string> v;
        std::size_t a = 0;
        for (;;) {
            // Neighbouring tabs yield an empty value, so later columns keep their index.
            const std::size_t b = linea.find('\t', a);
            v.push_back(linea.substr(a, b == std::string::npos ? std::string::npos : b - a));
            if (b == std::string::npos) break;
            a = b + 1;
        }
        // Each row ends with exactly ColumnasRenglonPedido values: missing ones are added empty
        // and surplus ones are dropped, so callers can index by column minus 1.
        v.resize(ColumnasRenglonPedido);
        filas.push_back(std::move(v));
    }
    return filas;
}

}  // namespace documents
