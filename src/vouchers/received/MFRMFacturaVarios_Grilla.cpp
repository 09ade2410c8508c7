// The accounting grid's columns and its table definition, and the body ready for a new voucher.
// Its keys, cells and row completion come with the grid's own issues; the column numbers are
// colfv's.
#include "forms/RegistroFormulario.h"
#include "vouchers/received/MFRMFacturaVarios.h"

namespace vouchers {

forms::DefinicionTabla& MFRMFacturaVarios::Tabla() {
    return forms::TablaSubArea(*this, 1);
}

// The 26 columns: headers, cell kinds, the hidden ones.
void MFRMFacturaVarios::ConectarGrilla() {
    ui::Grid& g = SsprDCContabilidad;
    g.setMaxCols(colfv::Cantidad);
    g.setMaxRows(1);
    g.setVisibleRows(10);
    const char* titulos[colfv::Cantidad + 1] = {"",
                                                "Concepto",
                                                "",
                                                "Record Concepto",
                                                "Cuenta",
                                                "",
                                                "Record Cuenta",
                                                "Referencia",
                                                "Af. Permitida",
                                                "Fila Obligatoria",
                                                "Bancaria",
                                                "Ban. CodComp.",
                                                "Ban. ClaveComp.",
                                                "Ban. DivComp.",
                                                "Ban. DetalleComp.",
                                                "Ban. FechaMov.",
                                                "Ban. FechaVen.",
                                                "D/H",
                                                "Codigo Moneda",
                                                "Monto Moneda",
                                                "Cambio",
                                                "Monto $",
                                                "Fila Automatica",
                                                "%IVA",
                                                "",
                                                "",
                                                ""};
    for (int c = 1; c <= colfv::Cantidad; ++c) g.setColumnHeader(c, titulos[c]);
    ui::CellFormat concepto;
    concepto.type = ui::CellType::Pic;
    concepto.mask = "99-99999";
    g.setColumnFormat(colfv::Concepto, concepto);
    ui::CellFormat cuenta = concepto;
    cuenta.mask = "9.99.99.99.99";
    g.setColumnFormat(colfv::Cuenta, cuenta);
    ui::CellFormat boton;
    boton.type = ui::CellType::Button;
    boton.buttonText = "...";
    g.setColumnFormat(colfv::BotonConcepto, boton);
    g.setColumnFormat(colfv::BotonCuenta, boton);
    ui::CellFormat referencia;
    referencia.maxLength = 50;
    g.setColumnFormat(colfv::Referencia, referencia);
    ui::CellFormat lado;
    lado.maxLength = 1;
    g.setColumnFormat(colfv::DH, lado);
    const auto numero = [&](int c, int decimales, const char* min, const char* max) {
        ui::CellFormat f;
        f.type = ui::CellType::Number;
        f.decimals = decimales;
        f.min = min;
        f.max = max;
        f.alignment = ui::Alignment::Right;
        g.setColumnFormat(c, f);
    };
    numero(colfv::CodigoMoneda, 0, "-9999999.99", "9999999.99");
    numero(colfv::MontoMoneda, 2, "-999999999.99", "999999999.99");
    numero(colfv::Cambio, 4, "-9999999.99", "9999999.99");
    numero(colfv::Monto, 2, "-999999999.99", "999999999.99");
    numero(colfv::PorcIva, 2, "0", "100");
    for (int c = 1; c <= colfv::Cantidad; ++c)
        g.setColHidden(c, c != colfv::Concepto && c != colfv::BotonConcepto && c != colfv::Cuenta &&
                              c != colfv::BotonCuenta && c != colfv::Referencia && c != colfv::DH &&
                              c != colfv::Monto && c != colfv::PorcIva && c != colfv::Distribucion);
}

void MFRMFacturaVarios::SsprDCContabilidad_InicializarSpread() {
    try {
        forms::DefinicionTabla& t = Tabla();
        forms::InicializarDefinicionTabla(t, SsprDCContabilidad, forms::kGrillaEdicion);
        t.ColumnaOrden = -1;
        t.PrimeraFila = 1;
        t.FilaMarcada = -1;
        t.FilaEnEdicion = -1;
        t.PrimerIngreso = true;
        t.Modificada = false;
        t.PermiteAgregar = true;
        t.PermiteBorrar = true;
        t.MaximoFilas = -1;
        struct Def {
            int columna;
            const char* tipo;
            const char* titulo;
            bool editable, reemplazar, recordar;
        };
        for (const Def& d : {Def{colfv::Concepto, "TXT", "Concepto", true, true, true},
                             Def{colfv::Cuenta, "TXT", "Cuenta", true, true, true},
                             Def{colfv::DH, "TXT", "Afectacion", true, true, false},
                             Def{colfv::CodigoMoneda, "INT", "", false, false, false},
                             Def{colfv::MontoMoneda, "DBL", "", false, false, false},
                             Def{colfv::Cambio, "DBL", "", false, false, false},
                             Def{colfv::Monto, "DBL", "Monto Pesos", true, true, true},
                             Def{colfv::PorcIva, "DBL", "% IVA", true, true, true}}) {
            forms::DefinicionColumna& c = t.Columna(d.columna);
            c.TipoDato = d.tipo;
            c.Titulo = d.titulo;
            c.Editable = d.editable;
            c.ReemplazarAlEditar = d.reemplazar;
            c.RecordarAlIngresar = d.recordar;
        }
        SsprDCContabilidad.setVisibleRows(10);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

// A new voucher's body: no lines, every cell open again.
void MFRMFacturaVarios::HabilitarCuerpo() {
    SsprDCContabilidad.setMaxRows(1);
    SsprDCContabilidad.clear(ui::Block::all());
    forms::DesbloquearCeldas(*this, SsprDCContabilidad, 1, 1, 1, colfv::Cantidad);
    FSPRPercepciones.setMaxRows(0);
    FSPRPercepciones.setVisible(false);
}

}  // namespace vouchers
