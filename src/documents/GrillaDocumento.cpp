#include "documents/GrillaDocumento.h"

#include "forms/Libreria.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"

#include <string>
#include <utility>
#include <vector>

namespace documents {

namespace {

ui::CellFormat formatoCelda(const ColumnaDocumento& c) {
    ui::CellFormat f;
    switch (c.celda) {
        case CeldaColumna::Texto:
            f.type = ui::CellType::Static;
            break;
        case CeldaColumna::Edicion:
        case CeldaColumna::Nada:
            f.type = ui::CellType::Edit;
            break;
        case CeldaColumna::Numero:
            f.type = ui::CellType::Number;
            f.decimals = c.decimales;
            f.min = c.minimo;
            f.max = c.maximo;
            f.thousands = c.decimales > 0;
            f.alignment = ui::Alignment::Right;
            break;
        case CeldaColumna::Mascara:
            f.type = ui::CellType::Pic;
            f.mask = c.mascara;
            break;
        case CeldaColumna::Boton:
            f.type = ui::CellType::Button;
            f.buttonText = "...";
            break;
        case CeldaColumna::Marca:
            f.type = ui::CellType::Check;
            break;
    }
    return f;
}

}  // namespace

void DefinirColumnasGrilla(ui::Grid& g, const std::vector<ColumnaDocumento>& columnas) {
    for (const ColumnaDocumento& c : columnas) {
        g.setColumnHeader(c.columna, c.encabezado ? c.encabezado : "");
        if (c.celda != CeldaColumna::Nada) g.setColumnFormat(c.columna, formatoCelda(c));
        g.setColHidden(c.columna, c.ancho == 0);
        if (c.ancho > 0) g.setColWidth(c.columna, c.ancho);
    }
}

void DefinirGrillaDocumento(ui::Grid& g, forms::DefinicionTabla& t, const DefinicionGrilla& d,
                            std::initializer_list<ColumnaDocumento> columnas) {
    DefinirGrillaDocumento(g, t, d, std::vector<ColumnaDocumento>(columnas));
}

void DefinirGrillaDocumento(ui::Grid& g, forms::DefinicionTabla& t, const DefinicionGrilla& d,
                            const std::vector<ColumnaDocumento>& columnas) {
    g.setMaxCols(d.columnas);
    g.setVisibleRows(d.filasVisibles);
    if (d.anchoEncabezadoFilas > 0) g.setColWidth(0, d.anchoEncabezadoFilas);
    forms::InicializarDefinicionTabla(t, g, forms::kGrillaEdicion);
    t.PermiteAgregar = d.permiteAgregar;
    t.PermiteBorrar = d.permiteBorrar;
    DefinirColumnasGrilla(g, columnas);
    for (const ColumnaDocumento& c : columnas) {
        forms::DefinicionColumna& dc = t.Columna(c.columna);
        dc.TipoDato = c.tipo;
        const std::string edicion = c.edicion;
        dc.Titulo = c.titulo;
        dc.Editable = !edicion.empty();
        dc.ReemplazarAlEditar = edicion.find('R') != std::string::npos;
        dc.RecordarAlIngresar = edicion.find('M') != std::string::npos;
    }
}

GrillaDocumento::GrillaDocumento(ui::Form& form, ui::Grid& grilla, int subArea, ui::TabControl& solapas,
                                 const ui::Control& salida, Ganchos ganchos)
    : form_(form),
      grilla_(grilla),
      subArea_(subArea),
      solapas_(solapas),
      salida_(salida),
      g_(std::move(ganchos)) {}

forms::DefinicionTabla& GrillaDocumento::Tabla() const {
    return forms::TablaSubArea(form_, subArea_);
}

void GrillaDocumento::Conectar() {
    grilla_.onGotFocus = [this] { GotFocus(); };
    grilla_.onLostFocus = [this] { LostFocus(); };
    grilla_.onGridChange = [this](int, int) { Change(); };
    grilla_.onCellDblClick = [this](int columna, int fila) { DblClick(columna, fila); };
    grilla_.onKeyDown = [this](int& tecla, int shift) { KeyDown(tecla, shift); };
    grilla_.onLeaveCell = [this](int columna, int fila, int nuevaColumna, int nuevaFila, bool& cancelar) {
        LeaveCell(columna, fila, nuevaColumna, nuevaFila, cancelar);
    };
}

void GrillaDocumento::GotFocus() {
    forms::ConManejoError(form_.host(), false, [&] {
        if (g_.recibirFoco)
            g_.recibirFoco();
        else
            forms::PosicionarCursorGrilla(form_, grilla_, Tabla());
        return true;
    });
}

void GrillaDocumento::LostFocus() {
    forms::ConManejoError(form_.host(), false, [&] {
        if (forms::CMCancelLostFocus(form_, grilla_, {&salida_})) return true;
        if (edicion()) {
            const int fila = grilla_.activeRow();
            if (esFilaDatos(fila) && !filaValida(fila)) return true;
            if (g_.totales) g_.totales();
            forms::DesactivarFilaActiva(form_, grilla_, Tabla());
        }
        const forms::RegistroFormulario* r = forms::EntradaFormulario(form_);
        forms::MostrarSolapaControlActivo(form_, solapas_, r ? r->Solapas : forms::SolapasVacias);
        return true;
    });
}

void GrillaDocumento::Change() {
    forms::ConManejoError(form_.host(), false, [&] {
        if (edicion()) Tabla().Modificada = true;
        return true;
    });
}

void GrillaDocumento::DblClick(int columna, int fila) {
    forms::ConManejoError(form_.host(), false, [&] {
        if (!edicion()) return true;
        if (columna == 0 && esFilaDatos(fila)) MarcarDesmarcarFila(fila);
        if (g_.dobleClic) g_.dobleClic(columna, fila);
        return true;
    });
}

void GrillaDocumento::KeyDown(int& tecla, int shift) {
    forms::ConManejoError(form_.host(), false, [&] {
        switch (tecla) {
            case ui::keys::Return:
            case ui::keys::Left:
            case ui::keys::Right:
            case ui::keys::Insert:
            case ui::keys::Delete:
                if (g_.procesarTecla)
                    g_.procesarTecla(grilla_.activeRow(), grilla_.activeCol(), tecla, edicion());
                break;
            case ui::keys::M:
                if (shift == ui::shiftmask::Alt && edicion()) MarcarDesmarcarFila(grilla_.activeRow());
                break;
            default:
                break;
        }
        return true;
    });
}

void GrillaDocumento::LeaveCell(int columna, int fila, int nuevaColumna, int nuevaFila, bool& cancelar) {
    forms::ConManejoError(form_.host(), false, [&] {
        if (!edicion() || !g_.salirCelda) return true;
        if (!g_.salirCelda(columna, fila, nuevaColumna, nuevaFila)) cancelar = true;
        return true;
    });
}

void GrillaDocumento::MarcarDesmarcarFila(int fila) {
    forms::ConManejoError(form_.host(), false, [&] {
        forms::DefinicionTabla& t = Tabla();
        if (fila == grilla_.maxRows() && forms::EsFilaVacia(form_, grilla_, t, fila)) return true;
        if (esFilaDatos(t.FilaEnEdicion) && t.FilaEnEdicion != fila) {
            if (!filaValida(t.FilaEnEdicion)) return true;
            t.FilaEnEdicion = 0;
        }
        const int activa = grilla_.activeRow();
        if (fila != activa && esFilaDatos(activa) && !filaValida(activa)) return true;
        if (!esFilaDatos(t.FilaMarcada)) {
            forms::MarcarFila(form_, grilla_, t, fila);
        } else if (t.FilaMarcada == fila) {
            forms::DesmarcarFila(form_, grilla_, t);
        } else {
            forms::DesmarcarFila(form_, grilla_, t);
            forms::MarcarFila(form_, grilla_, t, fila);
        }
        t.FilaEnEdicion = 0;
        return true;
    });
}

}  // namespace documents
