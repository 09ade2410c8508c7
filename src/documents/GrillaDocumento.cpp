#include "documents/GrillaDocumento.h"

#include "forms/Libreria.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"

#include <string>
#include <utility>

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

void DefinirGrillaDocumento(ui::Grid& g, forms::DefinicionTabla& t, const DefinicionGrilla& d,
                            std::initializer_list<ColumnaDocumento> columnas) {
    g.setMaxCols(d.columnas);
    g.setVisibleRows(d.filasVisibles);
    if (d.anchoEncabezadoFilas > 0) g.setColWidth(0, d.anchoEncabezadoFilas);
    forms::InicializarDefinicionTabla(t, g, forms::kGrillaEdicion);
    t.PermiteAgregar = d.permiteAgregar;
    t.PermiteBorrar = d.permiteBorrar;
    for (const ColumnaDocumento& c : columnas) {
        g.setColumnHeader(c.columna, c.encabezado ? c.encabezado : "");
        if (c.celda != CeldaColumna::Nada) g.setColumnFormat(c.columna, formatoCelda(c));
        g.setColHidden(c.columna, c.ancho == 0);
        if (c.ancho > 0) g.setColWidth(c.columna, c.ancho);
        forms::DefinicionColumna& dc = t.Columna(c.columna);
        dc.TipoDato = c.tipo;
        const std::string edicion = c.edicion;
        dc.Titulo = c.titulo;
        dc.Editable = !edicion.empty();
        dc.ReemplazarAlEditar = edicion.find('R') != std::string::npos;
        dc.RecordarAlIngresar = edicion.find('M') != std::string::npos;
    }
}

void DefinirGrillaValores(ui::Grid& g, forms::DefinicionTabla& t, const FormatoGrillaValores& f) {
    const auto oculta = [](int col, const char* enc, const char* tipo = "TXT") {
        return ColumnaDocumento{col,
                                enc,
                                tipo,
                                "",
                                "",
                                0,
                                std::string(tipo) == "TXT" ? CeldaColumna::Texto : CeldaColumna::Numero};
    };
    const auto enc = [&](const char* ingreso, const char* egreso) { return f.egreso ? egreso : ingreso; };
    const std::string minimoTotal = std::string("-") + f.maximoTotal,
                      minimoCambio = std::string("-") + f.maximoCambio;
    DefinirGrillaDocumento(
        g, t, {27, 10, true, true},
        {{1, "Valor", "INT", "RM", "Tipo de Valor", 720, CeldaColumna::Numero},
         {2, nullptr, "TXT", "", "", 360, CeldaColumna::Boton},
         oculta(3, "Record Valor"),
         {4, "Descripción", "TXT", "", "", 3105, CeldaColumna::Texto},
         oculta(5, enc("Numero Doc.", "Número Doc.")),
         oculta(6, "Emisor"),
         oculta(7, "Emi. Ban. Cta. Cte."),
         oculta(8, "Receptor"),
         oculta(9, "Rec. Ban. Cta. Cte."),
         oculta(10, enc("Fecha Emision", "Fecha Emisión")),
         oculta(11, "Fecha Vencimiento"),
         oculta(12, "Clase Doc.", "INT"),
         oculta(13, "Origen Doc.", "INT"),
         oculta(14, "Estado Doc.", "INT"),
         oculta(15, "Clearing", "INT"),
         oculta(16, "Entregado"),
         oculta(17, enc("Codigo Postal", "Código Postal"), "INT"),
         oculta(18, enc("Observacion", "Obser.")),
         oculta(19, enc("Numero Tarjeta", "Número Tarjeta")),
         oculta(20, enc("Cuenta Fisica", "Cuenta Física")),
         oculta(21, enc("Codigo Moneda", "Código Moneda"), "INT"),
         {22, "Total Moneda", "DBL", "", "", 0, CeldaColumna::Numero, 2},
         {23, "Cambio", "DBL", "", "", 0, CeldaColumna::Numero, 4, minimoCambio.c_str(), f.maximoCambio},
         {24, "Detalle", "TXT", "", "", 5025, CeldaColumna::Texto},
         {25, "Total $", "DBL", "", "Total de Valor", 1440, CeldaColumna::Numero, f.decimalesTotal,
          minimoTotal.c_str(), f.maximoTotal},
         oculta(26, "Clave Bloqueo"),
         {27, nullptr, "TXT", "", "", 0, CeldaColumna::Texto}});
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
