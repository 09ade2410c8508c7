// The two line grids of the automatic-entry modification: their definitions and events, the loading
// of the stored lines and of the lines that may change with their marks and lock state, the keys, the
// appended and deleted rows, the marks, the button-cell lookups and the bank-voucher dialog. One
// routine serves both grids; the stored-lines grid is only browsed.
#include "accounting/entry_modification/MFRMModificacionAsientos.h"
#include "accounting/journal_entry/LectorAsientos.h"
#include "accounting/journal_entry/RenglonesContables.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "security/Permisos.h"
#include "treasury/ClasificacionCuentas.h"

namespace accounting {

namespace {
constexpr int kEnter = 13, kIzquierda = 37, kDerecha = 39, kInsertar = 45, kSuprimir = 46, kTeclaM = 77;
constexpr int kAlt = 4;

struct MovimientoPropio {
    explicit MovimientoPropio(int& n) : n_(n) { ++n_; }
    ~MovimientoPropio() { --n_; }
    int& n_;
};
}  // namespace

forms::DefinicionTabla& MFRMModificacionAsientos::Tabla(const Grilla& g) {
    return forms::TablaSubArea(*this, g.subArea);
}
forms::DefinicionTabla& MFRMModificacionAsientos::TablaOriginal() {
    return Tabla(original_);
}
forms::DefinicionTabla& MFRMModificacionAsientos::TablaModificable() {
    return Tabla(modificable_);
}

std::string MFRMModificacionAsientos::Celda(const Grilla& g, int fila, int columna) const {
    return g.grid.value(fila, columna);
}

void MFRMModificacionAsientos::Asignar(Grilla& g, int fila, int columna, std::string valor) {
    forms::AsignarCelda(*this, g.grid, Tabla(g), fila, columna, false, "", valor);
}

std::optional<std::int32_t> MFRMModificacionAsientos::Bandera(const std::string& flag) const {
    if (!docContable_ || docContable_->eof() || !docContable_->hasColumn(flag)) return std::nullopt;
    const db::Value& v = (*docContable_)[flag];
    if (v.isNull()) return std::nullopt;
    return v.toInt32();
}

bool MFRMModificacionAsientos::Permite(const std::string& flag) const {
    return Bandera("CTD_CTB_TE_" + flag).value_or(1) != 0;
}

business::FormatoCuenta MFRMModificacionAsientos::Formato() const {
    return business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE);
}

std::string MFRMModificacionAsientos::CuentaInterna(const std::string& tipeada) const {
    if (tipeada.empty() || !s_.GLO_ParametrosIE) return "";
    std::string texto = tipeada, interna;
    business::CodificarCuentaContable(Formato(), texto, interna);
    return interna;
}

bool MFRMModificacionAsientos::Opcion47() const {
    return permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 47) == "1";
}

void MFRMModificacionAsientos::Activar(Grilla& g, int fila, int columna) {
    MovimientoPropio m(moviendo_);
    forms::PosicionarCeldaEdicion(*this, g.grid, Tabla(g), fila, columna, false);
}

void MFRMModificacionAsientos::MoverDesde(Grilla& g, int fila, int columna) {
    MovimientoPropio m(moviendo_);
    forms::PosicionarCelda(*this, g.grid, Tabla(g), fila, false, columna, "DER");
}

// ---- definitions and events

void MFRMModificacionAsientos::ConectarGrillas() {
    ConectarGrilla(original_);
    ConectarGrilla(modificable_);
    SsprDCContabilidad.setVisibleRows(7);
    SsprModDCContabilidad.setVisibleRows(5);
}

void MFRMModificacionAsientos::ConectarGrilla(Grilla& gr) {
    ui::Grid& g = gr.grid;
    g.setMaxCols(colmod::Cantidad);
    g.setMaxRows(1);
    FormatearColumnasContables(g, gr.modificable ? "999999999.99" : "9999999999.99");
    g.setColumnHeader(colmod::ClaveLogica, "Clave Logica");
    g.setColumnHeader(24, "");
    g.setColumnHeader(colmod::PorcIva, "PorcIva");
    ui::CellFormat iva;
    iva.type = ui::CellType::Number;
    iva.decimals = 2;
    iva.min = "0";
    iva.max = "9999999.99";
    iva.thousands = true;
    iva.alignment = ui::Alignment::Right;
    g.setColumnFormat(colmod::PorcIva, iva);
    for (int c : {colmod::ClaveLogica, 24, colmod::PorcIva}) g.setColHidden(c, true);

    Grilla* p = &gr;
    auto edicion = [this, p] { return p->modificable && (Action == 1 || Action == 2); };
    auto puedeMarcar = [this, edicion] { return edicion() && !(Action == 2 && periodoIva_); };
    g.onGotFocus = [this, p] {
        forms::ConManejoError(host(), false, [&] {
            MovimientoPropio m(moviendo_);
            forms::PosicionarCursorGrilla(*this, p->grid, Tabla(*p));
            return true;
        });
    };
    g.onLostFocus = [this, p] { LostFocus(*p); };
    g.onKeyDown = [this, p, edicion, puedeMarcar](int& k, int shift) {
        ui::Grid& grid = p->grid;
        if (k == kEnter || k == kIzquierda || k == kDerecha || k == kInsertar || k == kSuprimir) {
            if (p->modificable)
                SsprModDCContabilidad_ProcesarTecla(grid.activeRow(), grid.activeCol(), k, edicion());
            else
                SsprDCContabilidad_ProcesarTecla(grid.activeRow(), grid.activeCol(), k);
        } else if (k == kTeclaM && (shift & kAlt) && p->modificable) {
            if (puedeMarcar()) AlternarMarcaFila(*p, grid.activeRow());
            k = 0;
        }
    };
    g.onButtonClicked = [this, p](int c, int r, int) { ButtonClicked(*p, c, r); };
    g.onCellDblClick = [this, p, puedeMarcar](int c, int r) {
        if (p->modificable && c == 0 && r >= 1 && r <= p->grid.dataRowCnt() && puedeMarcar())
            AlternarMarcaFila(*p, r);
    };
    g.onLeaveCell = [this, p, edicion](int c, int r, int nc, int nr, bool& cancelar) {
        if (moviendo_ > 0 || !edicion()) return;
        if (!SsprModDCContabilidad_SalirCelda(c, r, nc, nr)) cancelar = true;
    };
    g.onGridChange = [this, p, edicion](int, int) {
        if (edicion()) Tabla(*p).Modificada = true;
    };
}

void MFRMModificacionAsientos::InicializarSpread(Grilla& g) {
    forms::DefinicionTabla& t = Tabla(g);
    forms::InicializarDefinicionTabla(t, g.grid, forms::kGrillaEdicion);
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
    for (const Def& d : {Def{col::Concepto, "TXT", "Concepto", true, true, true},
                         Def{col::Cuenta, "TXT", "Cuenta", true, true, true},
                         Def{col::DH, "TXT", "Afectacion", true, true, false},
                         Def{col::MontoUss, "DBL", "Monto US$", false, false, false},
                         Def{col::Monto, "DBL", "Monto Pesos", true, true, true},
                         Def{colmod::PorcIva, "DBL", "PorcIva", false, false, false}}) {
        forms::DefinicionColumna& c = t.Columna(d.columna);
        c.TipoDato = d.tipo;
        c.Titulo = d.titulo;
        c.Editable = d.editable;
        c.ReemplazarAlEditar = d.reemplazar;
        c.RecordarAlIngresar = d.recordar;
    }
}

// ---- the stored lines

void MFRMModificacionAsientos::SsprDCContabilidad_LlenarSpread(bool posicionar, bool agregarFila) {
    ui::Grid& g = SsprDCContabilidad;
    try {
        setMousePointer(ui::MousePointer::Hourglass);
        g.setReDraw(false);
        forms::DefinicionTabla& t = TablaOriginal();
        forms::LimpiarGrilla(*this, g, t);
        PR_Det_DCContabilidad.reset();
        if (GS_Cla_ASE_SUCURSAL != 0 && !GS_Cla_ASE_NUMEROASIENTOINT.empty())
            PR_Det_DCContabilidad = LeerRenglonesAsiento(s_, GS_Cla_ASE_SUCURSAL,
                                                         db::Value(GS_Cla_ASE_NUMEROASIENTOINT).toInt32());
        const int cantidad = PR_Det_DCContabilidad ? PR_Det_DCContabilidad->recordCount() : 0;
        g.setMaxRows(cantidad);
        if (cantidad > 0) {
            PR_Det_DCContabilidad->moveFirst();
            for (int fila = 1; fila <= cantidad && !PR_Det_DCContabilidad->eof(); ++fila) {
                SsprDCContabilidad_LlenarFila(fila);
                PR_Det_DCContabilidad->moveNext();
            }
            PR_Det_DCContabilidad->moveFirst();
        }
        t.PrimeraFila = 1;
        t.Desplazamiento = 0;
        t.CantidadFilas = cantidad;
        if (agregarFila) g.setMaxRows(cantidad + 1);
        if (posicionar && g.maxRows() > 0) {
            MovimientoPropio m(moviendo_);
            forms::PosicionarCelda(*this, g, t, 1);
        }
        t.Modificada = true;
        g.setReDraw(true);
        setMousePointer(ui::MousePointer::Default);
    } catch (const std::exception& e) {
        g.setReDraw(true);
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarError(host(), e);
    }
}

void MFRMModificacionAsientos::SsprDCContabilidad_LlenarFila(int fila) {
    for (int c = 1; c <= SsprDCContabilidad.maxCols(); ++c) SsprDCContabilidad_LlenarCelda(fila, c);
    original_.concepto.reset();
    original_.cuenta.reset();
}

void MFRMModificacionAsientos::LlenarCeldaRegistro(Grilla& g, int fila, int columna) {
    switch (columna) {
        case col::RecordConcepto: {
            g.concepto.reset();
            const std::string codigo = Celda(g, fila, col::Concepto);
            if (codigo.size() > 2)
                g.concepto = LeerConceptoContable(s_, Uen(), db::Value(codigo.substr(0, 2)).toInt16(),
                                                  db::Value(codigo.substr(2)).toInt32());
            break;
        }
        case col::RecordCuenta:
            g.cuenta.reset();
            if (!Celda(g, fila, col::Cuenta).empty())
                g.cuenta = LeerCuentaPlan(s_, CuentaInterna(Celda(g, fila, col::Cuenta)));
            break;
        case col::Referencia: {
            const bool porConcepto = !Celda(g, fila, col::Concepto).empty();
            const data::Recordset& rs = porConcepto ? g.concepto : g.cuenta;
            const char* nombre = porConcepto ? "CCT_DENOMINACION" : "CTA_DENOMINACION";
            Asignar(g, fila, columna,
                    rs && !rs->eof() && !(*rs)[nombre].isNull() ? (*rs)[nombre].toText() : "");
            break;
        }
        default:
            break;
    }
}

void MFRMModificacionAsientos::SsprDCContabilidad_LlenarCelda(int fila, int columna) {
    auto linea = [&](const char* nombre) {
        return PR_Det_DCContabilidad && !PR_Det_DCContabilidad->eof() ? (*PR_Det_DCContabilidad)[nombre]
                                                                      : db::Value();
    };
    switch (columna) {
        case col::Cuenta: {
            const db::Value v = linea("ASD_CUENTAFISICA");
            const std::string interna = v.isNull() ? "" : v.toText();
            Asignar(original_, fila, columna,
                    interna.size() == 35 ? business::FormatearCuentaContable(Formato(), interna, false) : "");
            break;
        }
        case col::RecordConcepto:
        case col::RecordCuenta:
        case col::Referencia:
            LlenarCeldaRegistro(original_, fila, columna);
            break;
        case col::DH: {
            const db::Value v = linea("ASD_COLUMNA");
            Asignar(original_, fila, columna, v.isNull() ? "" : v.toText());
            break;
        }
        case col::MontoUss: {
            const int modo = ModoMoneda();
            const db::Value v = linea("ASD_TOTALMONEDA");
            Asignar(original_, fila, columna,
                    (modo == 2 || modo == 3) && !v.isNull() ? v.toCurrency().toFixed() : "0");
            break;
        }
        case col::Monto: {
            const db::Value v = linea("ASD_TOTAL");
            Asignar(original_, fila, columna, v.isNull() ? "0" : v.toCurrency().toFixed());
            break;
        }
        case colmod::ClaveLogica: {
            const db::Value v = linea("ASD_CLAVELOGICAMODELO");
            Asignar(original_, fila, columna, v.isNull() ? "" : v.toText());
            break;
        }
        case colmod::PorcIva:
            Asignar(original_, fila, columna, "0");
            break;
        default:
            break;
    }
}

// ---- the lines that may change

void MFRMModificacionAsientos::SsprModDCContabilidad_LlenarSpread(bool posicionar, bool agregarFila) {
    ui::Grid& g = SsprModDCContabilidad;
    try {
        setMousePointer(ui::MousePointer::Hourglass);
        g.setReDraw(false);
        forms::DefinicionTabla& t = TablaModificable();
        forms::LimpiarGrilla(*this, g, t);
        g.setMaxRows(0);
        const bool hayAsiento = PR_Mae_Asientos && !PR_Mae_Asientos->eof();
        const std::int32_t caratula = hayAsiento ? (*PR_Mae_Asientos)["ASE_CARATULA"].toInt32Or(0) : 0;
        const std::string tipo = hayAsiento && !(*PR_Mae_Asientos)["ASE_TIPOCONCTACTE"].isNull()
                                     ? (*PR_Mae_Asientos)["ASE_TIPOCONCTACTE"].toText()
                                     : "";
        // The lines of a treasury document or a received voucher come from the document's own
        // imputations, read with the rewriting of the entry: until then such an entry offers none and
        // keeps every stored line.
        const bool delPropioAsiento = caratula < 1 && tipo != "CT" && tipo != "MB";
        int contador = 0;
        int ultima = SsprDCContabilidad.dataRowCnt();
        if (ultima >= 1 && forms::EsFilaVacia(*this, SsprDCContabilidad, TablaOriginal(), ultima)) --ultima;
        for (int fila = 1; fila <= ultima; ++fila) {
            const std::string interna = CuentaInterna(Celda(original_, fila, col::Cuenta));
            const bool libre = interna.size() == 35 &&
                               treasury::ClasificarCuentaContable(s_, interna, 0, "", "", "SSSSSS").empty();
            if (!libre || !delPropioAsiento) {
                Asignar(original_, fila, col::FilaAutomatica, "A");
                continue;
            }
            Asignar(original_, fila, col::FilaAutomatica, "");
            ++contador;
            if (g.maxRows() < contador) g.setMaxRows(contador);
            for (int c :
                 {static_cast<int>(col::Cuenta), static_cast<int>(col::DH), static_cast<int>(col::MontoUss),
                  static_cast<int>(col::Monto), colmod::ClaveLogica, colmod::PorcIva})
                Asignar(modificable_, contador, c, Celda(original_, fila, c));
            Asignar(modificable_, contador, col::FilaAutomatica, "");
            SsprModDCContabilidad_LlenarCelda(contador, col::RecordCuenta);
            SsprModDCContabilidad_LlenarCelda(contador, col::Referencia);
            modificable_.concepto.reset();
            modificable_.cuenta.reset();
        }
        t.PrimeraFila = 1;
        t.Desplazamiento = 0;
        t.CantidadFilas = contador;
        if (agregarFila) g.setMaxRows(g.maxRows() + 1);
        if (posicionar && g.maxRows() > 0) {
            MovimientoPropio m(moviendo_);
            forms::PosicionarCelda(*this, g, t, 1);
        }
        t.Modificada = true;
        g.setReDraw(true);
        setMousePointer(ui::MousePointer::Default);
    } catch (const std::exception& e) {
        g.setReDraw(true);
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarError(host(), e);
    }
}

void MFRMModificacionAsientos::SsprModDCContabilidad_LlenarCelda(int fila, int columna) {
    LlenarCeldaRegistro(modificable_, fila, columna);
}

void MFRMModificacionAsientos::BloqueoModificables() {
    ui::Grid& g = SsprModDCContabilidad;
    if (periodoIva_) {
        // Only concept and account may change in an entry of a VAT period.
        forms::BloquearCeldas(*this, g, 1, col::AfPermitida, g.maxRows(), col::Monto);
        return;
    }
    if (!Opcion47() || !permisoAgrupacion_) {
        forms::DesbloquearCeldas(*this, g, -1, -1, -1, -1);
        return;
    }
    for (int fila = 1; fila <= g.dataRowCnt(); ++fila) {
        forms::DesbloquearCeldas(*this, g, fila, -1, fila, -1);
        if (Celda(modificable_, fila, col::FilaAutomatica) == "C")
            forms::BloquearCeldas(*this, g, fila, col::AfPermitida, fila, col::Monto);
    }
}

// ---- focus, keys and rows

void MFRMModificacionAsientos::LostFocus(Grilla& g) {
    try {
        if (forms::CMCancelLostFocus(*this, g.grid, {&ScmdCancelar})) return;
        if (Action == 1 || Action == 2) {
            if (g.modificable) {
                const int fila = g.grid.activeRow();
                if (fila >= 1 && fila <= g.grid.dataRowCnt() && !ValidarFila(g, fila)) return;
                MFRMModificacionAsientosLlenarCampo(18);
            }
            forms::DesactivarFilaActiva(*this, g.grid, Tabla(g));
        }
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

void MFRMModificacionAsientos::AvisoGrilla(Grilla& g, int fila, int columna, const std::string& mensaje) {
    forms::ActivarEstadoError(*this, g.grid, nullptr, nullptr, forms::SolapasVacias);
    host().msgBox(mensaje, ui::msg::Exclamation, forms::kTituloValidacion);
    forms::DesactivarEstadoError(*this, g.grid, nullptr, forms::SolapasVacias);
    Activar(g, fila, columna);
}

void MFRMModificacionAsientos::SsprModDCContabilidad_ProcesarTecla(int fila, int columna, int& tecla,
                                                                   bool edicion) {
    ProcesarTecla(modificable_, fila, columna, tecla, edicion);
}

void MFRMModificacionAsientos::SsprDCContabilidad_ProcesarTecla(int fila, int columna, int& tecla) {
    ProcesarTecla(original_, fila, columna, tecla, false);
}

void MFRMModificacionAsientos::ProcesarTecla(Grilla& gr, int fila, int columna, int& tecla, bool edicion) {
    ui::Grid& g = gr.grid;
    forms::DefinicionTabla& t = Tabla(gr);
    try {
        const int primera = forms::BuscarPrimeraColumna(*this, g, t),
                  ultima = forms::BuscarUltimaColumna(*this, g, t);
        auto bancaria = [&](int f) { return Celda(gr, f, col::Bancaria) == "B" && Permite("CONCILBANC"); };
        auto siguiente = [&](int c) { return forms::BuscarColumnaSiguiente(*this, g, t, c); };
        if (!edicion) {
            // Browsing: the keys only move, and a bank line shows its voucher.
            if (tecla == kEnter) {
                tecla = 0;
                if (columna < ultima) {
                    Activar(gr, fila, siguiente(columna));
                    return;
                }
                if (bancaria(fila)) DialogoBancario(gr, fila, 4);
                if (fila < g.maxRows()) Activar(gr, fila + 1, primera);
            } else if (tecla == kDerecha) {
                tecla = 0;
                if (columna < ultima)
                    Activar(gr, fila, siguiente(columna));
                else if (fila < g.maxRows())
                    Activar(gr, fila + 1, primera);
            } else if (tecla == kIzquierda) {
                tecla = 0;
                if (columna > primera)
                    Activar(gr, fila, forms::BuscarColumnaAnterior(*this, g, t, columna));
                else if (fila > 1)
                    Activar(gr, fila - 1, ultima);
            } else if (tecla == kSuprimir || tecla == kInsertar) {
                tecla = 0;
            }
            return;
        }
        auto despuesDeCodigo = [&](int codigo) {
            if (Celda(gr, fila, codigo).empty()) {
                MoverDesde(gr, fila, codigo + 1);
                return;
            }
            std::string fijo = Celda(gr, fila, col::AfPermitida);
            while (!fijo.empty() && fijo.back() == ' ') fijo.pop_back();
            Activar(gr, fila, fijo.empty() ? static_cast<int>(col::DH) : static_cast<int>(col::Monto));
        };
        if (tecla == kEnter) {
            tecla = 0;
            if (g.editMode()) g.setEditMode(false);
            forms::DesmarcarFila(*this, g, t);
            if (!ValidarCelda(gr, fila, columna)) {
                MoverDesde(gr, fila, columna);
                return;
            }
            CompletarFila(gr, fila, columna);
            if (columna == ultima) {
                if (!ValidarFila(gr, fila)) return;
                if (bancaria(fila)) DialogoBancario(gr, fila, 2);
            }
            if (fila == g.maxRows() && columna == ultima) {
                if (AgregarFila(gr))
                    Activar(gr, fila + 1, forms::BuscarPrimeraColumna(*this, g, t));
                else
                    Activar(gr, fila, columna);
            } else if (columna == col::Concepto || columna == col::Cuenta) {
                despuesDeCodigo(columna);
            } else {
                MoverDesde(gr, fila, columna + 1);
            }
            return;
        }
        if (tecla == kIzquierda) {
            forms::DesmarcarFila(*this, g, t);
            if (g.editMode()) return;
            tecla = 0;
            if (columna == primera && fila > 1) {
                const bool revisar = fila != g.maxRows() || !forms::EsFilaVacia(*this, g, t, fila);
                if (revisar && !ValidarFila(gr, fila)) return;
            }
            if (columna > primera)
                Activar(gr, fila, forms::BuscarColumnaAnterior(*this, g, t, columna));
            else if (fila > 1)
                Activar(gr, fila - 1, ultima);
            return;
        }
        if (tecla == kDerecha) {
            forms::DesmarcarFila(*this, g, t);
            if (g.editMode()) return;
            tecla = 0;
            if (!ValidarCelda(gr, fila, columna)) return;
            if (columna == ultima && !ValidarFila(gr, fila)) return;
            if (fila == g.maxRows() && columna == ultima) {
                if (!t.PermiteAgregar || !Permite("AGREGARFILAS") || periodoIva_) return;
                if (bancaria(fila)) DialogoBancario(gr, fila, 2);
                if (AgregarFila(gr)) Activar(gr, fila + 1, forms::BuscarPrimeraColumna(*this, g, t));
                return;
            }
            if (columna == col::Concepto && !Celda(gr, fila, col::Concepto).empty()) {
                Activar(gr, fila, col::DH);
                return;
            }
            if (columna < ultima)
                Activar(gr, fila, siguiente(columna));
            else if (fila < g.maxRows())
                Activar(gr, fila + 1, primera);
            return;
        }
        if (tecla == kSuprimir && !g.editMode()) {
            tecla = 0;
            BorrarFila(gr, fila, columna);
        }
    } catch (const std::exception& e) {
        forms::ActivarEstadoError(*this, g, nullptr, nullptr, forms::SolapasVacias);
        forms::MostrarError(host(), e);
        forms::DesactivarEstadoError(*this, g, nullptr, forms::SolapasVacias);
        Activar(gr, fila, columna);
    }
}

bool MFRMModificacionAsientos::AgregarFila(Grilla& gr) {
    ui::Grid& g = gr.grid;
    forms::DefinicionTabla& t = Tabla(gr);
    if (!t.PermiteAgregar || !Permite("AGREGARFILAS") || periodoIva_) return false;
    if (t.MaximoFilas > 0 && g.maxRows() >= t.MaximoFilas) {
        AvisoGrilla(
            gr, g.activeRow(), g.activeCol(),
            "\r\nLa Tabla de D/C Contables tiene un máximo de " + std::to_string(t.MaximoFilas) + " filas.");
        return false;
    }
    g.setMaxRows(g.maxRows() + 1);
    const int nueva = g.maxRows();
    if (!Permite("GRUPOS")) forms::BloquearCeldas(*this, g, nueva, col::Concepto, nueva, col::BotonConcepto);
    if (!Permite("CUENTAS")) forms::BloquearCeldas(*this, g, nueva, col::Cuenta, nueva, col::BotonCuenta);
    return true;
}

void MFRMModificacionAsientos::BorrarFila(Grilla& gr, int filaActiva, int columna) {
    ui::Grid& g = gr.grid;
    forms::DefinicionTabla& t = Tabla(gr);
    const int fila = t.FilaMarcada;
    const bool permitido = t.PermiteBorrar && Permite("BORRARFILAS") && fila >= 1 && fila <= g.dataRowCnt() &&
                           Celda(gr, fila, col::FilaObligatoria) != "O" &&
                           Celda(gr, fila, col::FilaAutomatica) != "C" && !periodoIva_;
    if (!permitido) {
        if (fila >= 1 && fila <= g.dataRowCnt()) {
            forms::DesmarcarFila(*this, g, t);
            AvisoGrilla(gr, filaActiva, columna, "La Fila no puede ser Borrada");
        }
        return;
    }
    if (host().msgBox("Está a punto de Eliminar la Fila Número " + std::to_string(fila),
                      ui::msg::OKCancel + ui::msg::Question,
                      "Desea realmente Eliminar el Movimiento Contable ?") != ui::MsgResult::OK) {
        forms::DesmarcarFila(*this, g, t);
        return;
    }
    forms::DesmarcarFila(*this, g, t);
    g.setReDraw(false);
    const bool ultimaFila = fila == g.maxRows();
    // The grid moves the later rows up with their values and lock states.
    g.deleteRow(fila);
    forms::LimpiarBloque(*this, g, t, g.maxRows(), -1, g.maxRows(), -1);
    if (!(ultimaFila && t.PermiteAgregar && Permite("AGREGARFILAS"))) g.setMaxRows(g.maxRows() - 1);
    t.Modificada = true;
    const int destino = fila <= g.maxRows() ? fila : g.maxRows();
    if (destino >= 1)
        Activar(gr, destino, forms::BuscarPrimeraColumna(*this, g, t));
    else
        g.setFocus();  // the only row went: the grid keeps the focus with no active row
    g.setReDraw(true);
    TotalesGrilla(gr);
}

void MFRMModificacionAsientos::SsprModDCContabilidad_AlternarMarcaFila(int fila) {
    if (Action == 2 && periodoIva_) return;
    AlternarMarcaFila(modificable_, fila);
}

void MFRMModificacionAsientos::AlternarMarcaFila(Grilla& gr, int fila) {
    ui::Grid& g = gr.grid;
    forms::DefinicionTabla& t = Tabla(gr);
    forms::ConManejoError(host(), false, [&] {
        if (fila == g.maxRows() && forms::EsFilaVacia(*this, g, t, fila)) return false;
        if (t.FilaEnEdicion >= 1 && t.FilaEnEdicion <= g.dataRowCnt() && t.FilaEnEdicion != fila) {
            if (!ValidarFila(gr, t.FilaEnEdicion)) return false;
            t.FilaEnEdicion = 0;
        }
        if (fila != g.activeRow() && !ValidarFila(gr, g.activeRow())) return false;
        const int marcada = t.FilaMarcada;
        if (marcada <= 0 || marcada > g.dataRowCnt())
            forms::MarcarFila(*this, g, t, fila);
        else if (marcada == fila)
            forms::DesmarcarFila(*this, g, t);
        else {
            forms::DesmarcarFila(*this, g, t);
            forms::MarcarFila(*this, g, t, fila);
        }
        return true;
    });
}

bool MFRMModificacionAsientos::SsprModDCContabilidad_SalirCelda(int columna, int fila, int nuevaColumna,
                                                                int nuevaFila) {
    Grilla& gr = modificable_;
    ui::Grid& g = gr.grid;
    forms::DefinicionTabla& t = Tabla(gr);
    try {
        if (nuevaColumna == -1 && nuevaFila == -1) return true;
        forms::DesmarcarFila(*this, g, t);
        const int datos = g.dataRowCnt();
        if (fila <= datos && nuevaFila != fila && !ValidarFila(gr, fila)) return false;
        const bool aBoton = g.cellType(nuevaFila, nuevaColumna) == ui::CellType::Button;
        if (nuevaFila == fila && nuevaColumna > columna && !aBoton && !ValidarCelda(gr, fila, columna))
            return false;
        if (nuevaFila != fila && fila <= datos && (fila != datos || !forms::EsFilaVacia(*this, g, t, fila)))
            CompletarFila(gr, fila, columna);
        if (aBoton) return true;
        const int primera = forms::BuscarPrimeraColumna(*this, g, t);
        if (nuevaFila == g.maxRows()) {
            if (forms::EsFilaVacia(*this, g, t, nuevaFila))
                Activar(gr, nuevaFila, primera);
            else if (fila == g.maxRows())
                MoverDesde(gr, nuevaFila, nuevaColumna);
            else
                Activar(gr, nuevaFila, primera);
        } else {
            MoverDesde(gr, nuevaFila, nuevaColumna);
        }
        return true;
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
        return false;
    }
}

// ---- the bank-voucher dialog and the button cells

void MFRMModificacionAsientos::DialogoBancario(Grilla& g, int fila, std::uint8_t modo) {
    DialogoBancarioFila(s_, *this, g.grid, Tabla(g), fila, modo, CuentaInterna(Celda(g, fila, col::Cuenta)),
                        forms::CMObtieneValorControl(*this, FmskFechaAsi, false, false, "AAAAMMDD"));
}

void MFRMModificacionAsientos::ButtonClicked(Grilla& gr, int columna, int fila) {
    ui::Grid& g = gr.grid;
    forms::DefinicionTabla& t = Tabla(gr);
    try {
        forms::DesmarcarFila(*this, g, t);
        if (fila < 1 || fila > g.dataRowCnt() + 1) return;
        if (columna != col::BotonConcepto && columna != col::BotonCuenta) return;
        const bool esConcepto = columna == col::BotonConcepto;
        const int destino = esConcepto ? col::Concepto : col::Cuenta;
        forms::Apertura a{s_, esConcepto ? "MFRMAyuConContables" : "MFRMAyuPlanCuentas"};
        a.llamador = this;
        a.propiedades = {{"Action", db::Value::byte(5)}, {"primeractivacion", db::Value(true)}};
        if (esConcepto) {
            a.propiedades.emplace_back("Sucursal", db::Value(Uen()));
            a.propiedades.emplace_back("Grupo", db::Value(std::int16_t{-2}));
        }
        forms::AbrirFormularioOAvisar(a);
        sfrmfondo.refresh();
        if (a.resultado["selfila"].toInt32Or(-1) > 0) {
            const std::string codigo = esConcepto
                                           ? ConceptoElegido(a.resultado)
                                           : business::FormatearCuentaContable(
                                                 Formato(), a.resultado["CTA_CODIGOCUENTA"].toText(), false);
            const std::string anterior = Celda(gr, fila, destino);
            Asignar(gr, fila, destino, codigo);
            if (!ValidarCelda(gr, fila, destino)) {
                Asignar(gr, fila, destino, anterior);
                Activar(gr, fila, destino);
                return;
            }
            CompletarFila(gr, fila, destino);
        }
        if (forms::EsFilaVacia(*this, g, t, fila))
            Activar(gr, fila, forms::BuscarPrimeraColumna(*this, g, t));
        else if (Celda(gr, fila, destino).empty())
            MoverDesde(gr, fila, columna);
        else if (!Celda(gr, fila, col::AfPermitida).empty())
            Activar(gr, fila, col::Monto);
        else
            Activar(gr, fila, col::DH);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

}  // namespace accounting
