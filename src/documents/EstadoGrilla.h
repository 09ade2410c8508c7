#pragma once
// A change of a grid's rows made as one step: the rows as they stood (their count, every cell's value,
// lock and colours), the table's row fields and the active cell are kept before it, and put back when
// the change fails half-way, so that the user never keeps a grid that is neither the old one nor the new.
#include "forms/DefinicionTabla.h"
#include "platform/ui/Grid.h"

#include <functional>
#include <string>
#include <vector>

namespace documents {

class EstadoGrilla {
  public:
    EstadoGrilla(ui::Grid& g, forms::DefinicionTabla& t);
    // The grid, its table's row fields and the active cell as they were taken; repainting on.
    void Restaurar();

  private:
    struct Celda {
        std::string valor;
        bool bloqueada;
        ui::Color fondo, letra;
    };
    ui::Grid& g_;
    forms::DefinicionTabla& t_;
    int filas_, columnas_, filaActiva_, columnaActiva_;
    int filaMarcada_, filaEnEdicion_;
    bool modificada_;
    std::vector<Celda> celdas_;
};

// Runs `cambio` on the grid's rows as one step: when it raises, the grid is put back as it was before
// and the error goes on to the caller.
void CambiarFilas(ui::Grid& g, forms::DefinicionTabla& t, const std::function<void()>& cambio);

}  // namespace documents
