// The lines grid of the journal-entry form: its definition, the loading of the stored lines, the
// keys, marks, appended and deleted rows, the lookups of its button cells and the bank-voucher
// dialog of a bank line.
#include "accounting/journal_entry/CeldasContables.h"
#include "accounting/journal_entry/LectorAsientos.h"
#include "accounting/journal_entry/MFRMNovedadesasientos.h"
#include "accounting/journal_entry/RenglonesContables.h"
#include "business/ConceptoContable.h"
#include "business/CuentaContable.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "treasury/Parametros.h"

#include <cstdio>

namespace accounting {

namespace {
constexpr int kEnter = 13, kIzquierda = 37, kDerecha = 39, kInsertar = 45, kSuprimir = 46, kTeclaM = 77;
constexpr int kAlt = 4;

// Cursor moves the form makes itself, which the grid's LeaveCell must not check again.
struct MovimientoPropio {
    explicit MovimientoPropio(int& n) : n_(n) { ++n_; }
    ~MovimientoPropio() { --n_; }
    int& n_;
};

}  // namespace

forms::DefinicionTabla& MFRMNovedadesasientos::Tabla() {
    return forms::TablaSubArea(*this, 1);
}

void MFRMNovedadesasientos::ConectarGrilla() {
    ui::Grid& g = SsprDCContabilidad;
    g.setMaxCols(col::Cantidad);
    g.setMaxRows(1);
    g.setVisibleRows(consulta_ ? 15 : 16);
    FormatearColumnasContables(g, "9999999999.99");
    for (int c = col::FilaAutomatica + 1; c <= col::Cantidad; ++c) g.setColumnHeader(c, "");
    g.setColHidden(23, true);

    auto edicion = [this] { return Action == 1 || Action == 2; };
    g.onGotFocus = [this] {
        forms::ConManejoError(host(), false, [&] {
            MovimientoPropio m(moviendo_);
            forms::PosicionarCursorGrilla(*this, SsprDCContabilidad, Tabla());
            return true;
        });
    };
    g.onLostFocus = [this] { SsprDCContabilidad_LostFocus(); };
    g.onKeyDown = [this, edicion](int& k, int shift) {
        ui::Grid& grid = SsprDCContabilidad;
        if (k == kEnter || k == kIzquierda || k == kDerecha || k == kInsertar || k == kSuprimir)
            SsprDCContabilidad_ProcesarTecla(grid.activeRow(), grid.activeCol(), k, edicion());
        else if (k == kTeclaM && (shift & kAlt) && edicion()) {
            SsprDCContabilidad_AlternarMarcaFila(grid.activeRow());
            k = 0;
        }
    };
    g.onButtonClicked = [this](int c, int r, int) { SsprDCContabilidad_ButtonClicked(c, r); };
    g.onCellDblClick = [this, edicion](int c, int r) {
        if (c == 0 && r >= 1 && r <= SsprDCContabilidad.dataRowCnt() && edicion())
            SsprDCContabilidad_AlternarMarcaFila(r);
    };
    g.onLeaveCell = [this, edicion](int c, int r, int nc, int nr, bool& cancelar) {
        if (moviendo_ > 0 || !edicion()) return;
        if (!SsprDCContabilidad_SalirCelda(c, r, nc, nr)) cancelar = true;
    };
    ConectarCambioContable(
        g, [this]() -> forms::DefinicionTabla& { return Tabla(); }, edicion);
}

void MFRMNovedadesasientos::SsprDCContabilidad_InicializarSpread() {
    forms::DefinicionTabla& t = Tabla();
    forms::InicializarDefinicionTabla(t, SsprDCContabilidad, forms::kGrillaEdicion);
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
                         Def{col::Monto, "DBL", "Monto Pesos", true, true, true}}) {
        forms::DefinicionColumna& c = t.Columna(d.columna);
        c.TipoDato = d.tipo;
        c.Titulo = d.titulo;
        c.Editable = d.editable;
        c.ReemplazarAlEditar = d.reemplazar;
        c.RecordarAlIngresar = d.recordar;
    }
}

// ---- cells and helpers

std::string MFRMNovedadesasientos::Celda(int fila, int columna) const {
    return SsprDCContabilidad.value(fila, columna);
}

void MFRMNovedadesasientos::Asignar(int fila, int columna, std::string valor) {
    forms::AsignarCelda(*this, SsprDCContabilidad, Tabla(), fila, columna, false, "", valor);
}

db::Currency MFRMNovedadesasientos::ImporteCelda(int fila, int columna) const {
    return db::Currency::parse(Celda(fila, columna)).value_or(db::Currency{});
}

int MFRMNovedadesasientos::PrimeraColumna() {
    return forms::BuscarPrimeraColumna(*this, SsprDCContabilidad, Tabla());
}
int MFRMNovedadesasientos::UltimaColumna() {
    return forms::BuscarUltimaColumna(*this, SsprDCContabilidad, Tabla());
}
int MFRMNovedadesasientos::ColumnaMonto() const {
    return ModoMoneda() == 2 ? col::MontoUss : col::Monto;
}
bool MFRMNovedadesasientos::EsFilaBancaria(int fila) const {
    return Celda(fila, col::Bancaria) == "B";
}

void MFRMNovedadesasientos::Activar(int fila, int columna) {
    MovimientoPropio m(moviendo_);
    forms::PosicionarCeldaEdicion(*this, SsprDCContabilidad, Tabla(), fila, columna, false);
}

void MFRMNovedadesasientos::MoverDesde(int fila, int columna) {
    MovimientoPropio m(moviendo_);
    forms::PosicionarCelda(*this, SsprDCContabilidad, Tabla(), fila, false, columna, "DER");
}

std::optional<std::int32_t> MFRMNovedadesasientos::Bandera(const std::string& flag) const {
    if (!docContable_ || docContable_->eof() || !docContable_->hasColumn(flag)) return std::nullopt;
    const db::Value& v = (*docContable_)[flag];
    if (v.isNull()) return std::nullopt;
    return v.toInt32();
}

bool MFRMNovedadesasientos::Permite(const std::string& flag) const {
    return Bandera("CTD_CTB_TE_" + flag).value_or(1) != 0;
}

// ---- loading the stored lines

void MFRMNovedadesasientos::SsprDCContabilidad_LlenarSpread(bool posicionar, bool agregarFila) {
    ui::Grid& g = SsprDCContabilidad;
    try {
        setMousePointer(ui::MousePointer::Hourglass);
        g.setReDraw(false);
        forms::DefinicionTabla& t = Tabla();
        forms::LimpiarGrilla(*this, g, t);
        PR_Det_DCContabilidad.reset();
        if (!GS_Cla_ASE_NUMEROASIENTOINT.empty())
            PR_Det_DCContabilidad = LeerRenglonesAsiento(s_, GS_Cla_ASE_SUCURSAL,
                                                         db::Value(GS_Cla_ASE_NUMEROASIENTOINT).toInt32());
        const int cantidad = PR_Det_DCContabilidad ? PR_Det_DCContabilidad->recordCount() : 0;
        g.setMaxRows(cantidad);
        struct FinCarga {
            std::optional<CargaRenglones>& c;
            ~FinCarga() { c.reset(); }
        } fin{carga_};
        if (cantidad > 0) {
            CargaRenglones c{
                Formato(),
                LeerCuentasAsiento(s_, GS_Cla_ASE_SUCURSAL, db::Value(GS_Cla_ASE_NUMEROASIENTOINT).toInt32()),
                {}};
            for (c.cuentas.moveFirst(); !c.cuentas.eof(); c.cuentas.moveNext())
                c.posicion.emplace(c.cuentas["CTA_CODIGOCUENTA"].toText(), c.cuentas.absolutePosition());
            carga_ = std::move(c);
            PR_Det_DCContabilidad->moveFirst();
            for (int fila = 1; fila <= cantidad && !PR_Det_DCContabilidad->eof(); ++fila) {
                SsprDCContabilidad_LlenarFila(fila);
                if (!consulta_) SsprDCContabilidad_MarcarDistribucion(fila);
                PR_Det_DCContabilidad->moveNext();
            }
            PR_Det_DCContabilidad->moveFirst();
        }
        t.PrimeraFila = 1;
        t.Desplazamiento = 0;
        t.CantidadFilas = cantidad;
        if (agregarFila) {
            g.setMaxRows(cantidad + 1);
            BloquearCeldasDocumento(cantidad + 1);
        }
        if (posicionar && g.maxRows() > 0) {
            MovimientoPropio m(moviendo_);
            forms::PosicionarCelda(*this, g, t, 1);
        }
        t.Modificada = true;
        g.setReDraw(true);
        LlenarCampo(15);
        setMousePointer(ui::MousePointer::Default);
    } catch (const std::exception& e) {
        g.setReDraw(true);
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarError(host(), e);
    }
}

void MFRMNovedadesasientos::SsprDCContabilidad_LlenarFila(int fila) {
    for (int c = 1; c <= SsprDCContabilidad.maxCols(); ++c) SsprDCContabilidad_LlenarCelda(fila, c);
    concepto_.reset();
    cuenta_.reset();
}

void MFRMNovedadesasientos::SsprDCContabilidad_LlenarCelda(int fila, int columna) {
    auto linea = [&](const char* nombre) {
        return PR_Det_DCContabilidad && !PR_Det_DCContabilidad->eof() ? (*PR_Det_DCContabilidad)[nombre]
                                                                      : db::Value();
    };
    switch (columna) {
        case col::Cuenta: {
            const std::string interna = linea("ASD_CUENTAFISICA").toText();
            Asignar(fila, columna,
                    interna.size() == 35 ? business::FormatearCuentaContable(Formato(), interna, false) : "");
            break;
        }
        case col::RecordConcepto: {
            concepto_.reset();
            std::int16_t grupo = 0;
            std::int32_t numero = 0;
            if (business::PartesConceptoContable(Celda(fila, col::Concepto), grupo, numero))
                concepto_ = LeerConceptoContable(s_, Uen(), grupo, numero);
            break;
        }
        case col::RecordCuenta:
            cuenta_.reset();
            if (!Celda(fila, col::Cuenta).empty())
                cuenta_ = CuentaDelPlan(CuentaInterna(Celda(fila, col::Cuenta)));
            break;
        case col::Referencia: {
            Asignar(fila, columna,
                    business::ReferenciaRenglon(!Celda(fila, col::Concepto).empty(), concepto_, cuenta_));
            break;
        }
        case col::DH:
            Asignar(fila, columna, linea("ASD_COLUMNA").toText());
            break;
        case col::MontoUss: {
            const int modo = ModoMoneda();
            const db::Value v = linea("ASD_TOTALMONEDA");
            Asignar(fila, columna, (modo == 2 || modo == 3) && !v.isNull() ? v.toCurrency().toFixed() : "0");
            break;
        }
        case col::Monto: {
            const db::Value v = linea("ASD_TOTAL");
            // The viewer shows a line without amount as such.
            Asignar(fila, columna, v.isNull() ? (consulta_ ? "" : "0") : v.toCurrency().toFixed());
            break;
        }
        default:
            break;
    }
}

void MFRMNovedadesasientos::SsprDCContabilidad_MarcarDistribucion(int fila) {
    MarcarDistribucionFila(*this, SsprDCContabilidad, Tabla(), s_.RenglonDistribucionEP, fila,
                           col::Distribucion);
}

business::FormatoCuenta MFRMNovedadesasientos::Formato() const {
    return carga_ ? carga_->formato : business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE);
}

data::Recordset MFRMNovedadesasientos::CuentaDelPlan(const std::string& interna) {
    if (!carga_) return LeerCuentaPlan(s_, interna);
    auto p = carga_->posicion.find(interna);
    if (p == carga_->posicion.end()) return db::RecordSet(carga_->cuentas.columns(), {});
    carga_->cuentas.setAbsolutePosition(p->second);
    return db::RecordSet(carga_->cuentas.columns(), {carga_->cuentas.currentRow()});
}

std::string MFRMNovedadesasientos::CuentaInterna(const std::string& tipeada) const {
    if (tipeada.empty() || !s_.GLO_ParametrosIE) return "";
    std::string texto = tipeada, interna;
    business::CodificarCuentaContable(Formato(), texto, interna);
    return interna;
}

// ---- focus and keys

void MFRMNovedadesasientos::SsprDCContabilidad_LostFocus() {
    try {
        if (forms::CMCancelLostFocus(*this, SsprDCContabilidad, {&ScmdCancelar})) return;
        if (Action == 1 || Action == 2) {
            const int fila = SsprDCContabilidad.activeRow();
            if (fila >= 1 && fila <= SsprDCContabilidad.dataRowCnt() && !SsprDCContabilidad_ValidarFila(fila))
                return;
            LlenarCampo(15);
        }
        forms::DesactivarFilaActiva(*this, SsprDCContabilidad, Tabla());
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

void MFRMNovedadesasientos::AvisoGrilla(int fila, int columna, const std::string& mensaje) {
    forms::ActivarEstadoError(*this, SsprDCContabilidad, nullptr, nullptr, forms::SolapasVacias);
    host().msgBox(mensaje, ui::msg::Exclamation, forms::kTituloValidacion);
    forms::DesactivarEstadoError(*this, SsprDCContabilidad, nullptr, forms::SolapasVacias);
    Activar(fila, columna);
}

void MFRMNovedadesasientos::SsprDCContabilidad_ProcesarTecla(int fila, int columna, int& tecla,
                                                             bool edicion) {
    ui::Grid& g = SsprDCContabilidad;
    forms::DefinicionTabla& t = Tabla();
    try {
        const int primera = PrimeraColumna(), ultima = UltimaColumna();
        auto lleno = [&](int c) { return !Celda(fila, c).empty(); };
        auto despuesDeCodigo = [&](int botonSiguiente) {
            const int c = botonSiguiente - 1;
            if (!lleno(c))
                MoverDesde(fila, botonSiguiente);
            else if (!Celda(fila, col::AfPermitida).empty() && Celda(fila, col::AfPermitida) != " ")
                Activar(fila, ColumnaMonto());
            else
                Activar(fila, col::DH);
        };
        if (tecla == kEnter) {
            tecla = 0;
            // What is being typed in the cell is its value for the checks.
            if (g.editMode()) g.setEditMode(false);
            if (!edicion) {
                if (columna < ultima) {
                    Activar(fila, forms::BuscarColumnaSiguiente(*this, g, t, columna));
                    return;
                }
                if (!consulta_ && EsFilaBancaria(fila) && Permite("CONCILBANC")) DialogoBancario(fila, 4);
                if (fila < g.maxRows()) Activar(fila + 1, primera);
                return;
            }
            forms::DesmarcarFila(*this, g, t);
            if (!SsprDCContabilidad_ValidarCelda(fila, columna)) {
                MoverDesde(fila, columna);
                return;
            }
            SsprDCContabilidad_CompletarFila(fila, columna);
            if (columna == ultima) {
                if (!SsprDCContabilidad_ValidarFila(fila)) return;
                if (EsFilaBancaria(fila) && Permite("CONCILBANC")) DialogoBancario(fila, 2);
            }
            if (fila == g.maxRows() && columna == ultima) {
                if (AgregarFila())
                    MoverDesde(fila + 1, PrimeraColumna());
                else
                    Activar(fila, columna);
            } else if (columna == col::Concepto) {
                despuesDeCodigo(col::BotonConcepto);
            } else if (columna == col::Cuenta) {
                despuesDeCodigo(col::BotonCuenta);
            } else {
                MoverDesde(fila, columna + 1);
            }
            return;
        }
        if (tecla == kIzquierda) {
            if (edicion) {
                forms::DesmarcarFila(*this, g, t);
                if (g.editMode()) return;
                if (columna == primera && fila > 1) {
                    const bool revisar = fila != g.maxRows() || !forms::EsFilaVacia(*this, g, t, fila);
                    if (revisar && !SsprDCContabilidad_ValidarFila(fila)) {
                        tecla = 0;
                        return;
                    }
                }
            }
            tecla = 0;
            if (columna == primera) {
                if (fila > 1) Activar(fila - 1, ultima);
            } else {
                Activar(fila, forms::BuscarColumnaAnterior(*this, g, t, columna));
            }
            return;
        }
        if (tecla == kDerecha) {
            if (edicion) {
                forms::DesmarcarFila(*this, g, t);
                if (g.editMode()) return;
                tecla = 0;
                if (!SsprDCContabilidad_ValidarCelda(fila, columna)) return;
                if (columna == ultima && !SsprDCContabilidad_ValidarFila(fila)) return;
                if (fila == g.maxRows() && columna == ultima) {
                    if (!t.PermiteAgregar || !Permite("AGREGARFILAS")) return;
                    if (EsFilaBancaria(fila) && Permite("CONCILBANC")) DialogoBancario(fila, 2);
                    if (AgregarFila()) Activar(fila + 1, PrimeraColumna());
                    return;
                }
                if (columna == col::Concepto) {
                    Activar(fila, lleno(col::Concepto) ? col::DH
                                                       : forms::BuscarColumnaSiguiente(*this, g, t, columna));
                    return;
                }
            }
            tecla = 0;
            if (columna < ultima)
                Activar(fila, forms::BuscarColumnaSiguiente(*this, g, t, columna));
            else if (fila < g.maxRows())
                Activar(fila + 1, primera);
            return;
        }
        if (tecla == kSuprimir && edicion && !g.editMode()) {
            tecla = 0;
            BorrarFila(fila, columna);
        }
    } catch (const std::exception& e) {
        forms::ActivarEstadoError(*this, g, nullptr, nullptr, forms::SolapasVacias);
        forms::MostrarError(host(), e);
        forms::DesactivarEstadoError(*this, g, nullptr, forms::SolapasVacias);
        Activar(fila, columna);
    }
}

bool MFRMNovedadesasientos::AgregarFila() {
    ui::Grid& g = SsprDCContabilidad;
    forms::DefinicionTabla& t = Tabla();
    if (!t.PermiteAgregar || !Permite("AGREGARFILAS")) return false;
    if (t.MaximoFilas > 0 && g.maxRows() >= t.MaximoFilas) {
        AvisoGrilla(
            g.activeRow(), g.activeCol(),
            "\r\nLa Tabla de D/C Contables tiene un máximo de " + std::to_string(t.MaximoFilas) + " filas.");
        return false;
    }
    g.setMaxRows(g.maxRows() + 1);
    BloquearCeldasDocumento(g.maxRows());
    return true;
}

void MFRMNovedadesasientos::BorrarFila(int filaActiva, int columna) {
    ui::Grid& g = SsprDCContabilidad;
    forms::DefinicionTabla& t = Tabla();
    const int fila = t.FilaMarcada;
    if (fila <= 0 || fila > g.dataRowCnt()) return;
    if (!t.PermiteBorrar || !Permite("BORRARFILAS") || Celda(fila, col::FilaObligatoria) == "O") {
        forms::DesmarcarFila(*this, g, t);
        AvisoGrilla(filaActiva, columna, "La Fila no puede ser Borrada");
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
    // The own-farm lines of the row go with it; those of the rows below move up with their rows.
    for (data::DistribucionEP& d : s_.RenglonDistribucionEP) {
        if (d.TEP_LINEA == fila)
            d.TEP_LINEA = 0;
        else if (d.TEP_LINEA > fila)
            --d.TEP_LINEA;
    }
    const bool ultimaFila = fila == g.maxRows();
    g.deleteRow(fila);
    forms::LimpiarBloque(*this, g, t, g.maxRows(), -1, g.maxRows(), -1);
    if (!(ultimaFila && t.PermiteAgregar && Permite("AGREGARFILAS"))) g.setMaxRows(g.maxRows() - 1);
    t.Modificada = true;
    const int destino = fila <= g.maxRows() ? fila : g.maxRows();
    if (destino >= 1) Activar(destino, PrimeraColumna());
    g.setReDraw(true);
    LlenarCampo(15);
}

void MFRMNovedadesasientos::SsprDCContabilidad_AlternarMarcaFila(int fila) {
    ui::Grid& g = SsprDCContabilidad;
    forms::DefinicionTabla& t = Tabla();
    forms::ConManejoError(host(), false, [&] {
        if (fila == g.maxRows() && forms::EsFilaVacia(*this, g, t, fila)) return false;
        if (fila != g.activeRow() && !SsprDCContabilidad_ValidarFila(g.activeRow())) return false;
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

bool MFRMNovedadesasientos::SsprDCContabilidad_SalirCelda(int columna, int fila, int nuevaColumna,
                                                          int nuevaFila) {
    ui::Grid& g = SsprDCContabilidad;
    forms::DefinicionTabla& t = Tabla();
    try {
        // Leaving the grid: the focus-loss handler checks the row.
        if (nuevaColumna == -1 && nuevaFila == -1) return true;
        forms::DesmarcarFila(*this, g, t);
        const int datos = g.dataRowCnt();
        if (fila <= datos && nuevaFila != fila && !SsprDCContabilidad_ValidarFila(fila)) return false;
        const bool aBoton = g.cellType(nuevaFila, nuevaColumna) == ui::CellType::Button;
        if (nuevaFila == fila && nuevaColumna > columna && !aBoton &&
            !SsprDCContabilidad_ValidarCelda(fila, columna))
            return false;
        if (nuevaFila != fila && fila <= datos && (fila != datos || !forms::EsFilaVacia(*this, g, t, fila)))
            SsprDCContabilidad_CompletarFila(fila, columna);
        if (aBoton) return true;
        if (nuevaFila == g.maxRows()) {
            if (forms::EsFilaVacia(*this, g, t, nuevaFila))
                Activar(nuevaFila, PrimeraColumna());
            else if (fila == g.maxRows())
                MoverDesde(nuevaFila, nuevaColumna);
            else
                Activar(nuevaFila, PrimeraColumna());
        } else {
            MoverDesde(nuevaFila, nuevaColumna);
        }
        return true;
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
        return false;
    }
}

// ---- the bank-voucher dialog and the lookups of the button cells

void MFRMNovedadesasientos::DialogoBancario(int fila, std::uint8_t modo) {
    DialogoBancarioFila(s_, *this, SsprDCContabilidad, Tabla(), fila, modo,
                        CuentaInterna(Celda(fila, col::Cuenta)),
                        forms::CMObtieneValorControl(*this, FmskFechaAsi, false, false, "AAAAMMDD"));
}

void MFRMNovedadesasientos::SsprDCContabilidad_ButtonClicked(int columna, int fila) {
    ui::Grid& g = SsprDCContabilidad;
    forms::DefinicionTabla& t = Tabla();
    try {
        forms::DesmarcarFila(*this, g, t);
        if (fila < 1 || fila > g.dataRowCnt() + 1) return;
        if (columna != col::BotonConcepto && columna != col::BotonCuenta) return;
        if (consulta_ && columna == col::BotonConcepto) return;
        const bool esConcepto = columna == col::BotonConcepto;
        const int destino = esConcepto ? col::Concepto : col::Cuenta;
        forms::Apertura a{s_, esConcepto ? "MFRMAyuConContables" : "MFRMAyuPlanCuentas"};
        a.llamador = this;
        a.propiedades = {{"Action", db::Value::byte(5)}, {"primeractivacion", db::Value(true)}};
        if (esConcepto) {
            a.propiedades.emplace_back("Sucursal", db::Value(Uen()));
            a.propiedades.emplace_back("Grupo", db::Value(std::int16_t{-2}));
        } else {
            a.propiedades.emplace_back("ImputCaja", db::Value(true));
        }
        forms::AbrirFormularioOAvisar(a);
        sfrmfondo.refresh();
        if (a.resultado["selfila"].toInt32Or(-1) > 0) {
            std::string codigo;
            if (esConcepto) {
                codigo = ConceptoElegido(a.resultado);
            } else {
                const std::string interna = a.resultado["CTA_CODIGOCUENTA"].toText();
                codigo = business::FormatearCuentaContable(
                    business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE), interna, false);
            }
            const std::string anterior = Celda(fila, destino);
            Asignar(fila, destino, codigo);
            if (!SsprDCContabilidad_ValidarCelda(fila, destino)) {
                Asignar(fila, destino, anterior);
                Activar(fila, destino);
                return;
            }
            SsprDCContabilidad_CompletarFila(fila, destino);
        }
        if (forms::EsFilaVacia(*this, g, t, fila))
            Activar(fila, PrimeraColumna());
        else if (Celda(fila, destino).empty())
            MoverDesde(fila, columna);
        else if (!Celda(fila, col::AfPermitida).empty())
            Activar(fila, consulta_ ? col::Monto : ColumnaMonto());
        else
            Activar(fila, col::DH);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
}

}  // namespace accounting
