// The accounting grid: its columns and table definition, the body ready for a new voucher, the stored
// lines in line order through the row filler, and the completion of a row after an accepted cell. The
// column numbers are colfb's.
#include "business/ConceptoContable.h"
#include "business/CuentaContable.h"
#include "documents/FormularioDocumento.h"
#include "documents/LineasCaratula.h"
#include "documents/accounting_grid/CeldasContables.h"
#include "forms/RegistroFormulario.h"
#include "forms/ValorControl.h"
#include "treasury/bank_voucher/IEMFRMFacturaBancos.h"
#include "treasury/bank_voucher/LectorFacturaBancos.h"
#include "treasury/library/ClasificacionCuentas.h"

#include <initializer_list>

namespace treasury::bank_voucher {

forms::DefinicionTabla& IEMFRMFacturaBancos::Tabla() {
    return forms::TablaSubArea(*this, 1);
}

std::string IEMFRMFacturaBancos::Celda(int fila, int columna) const {
    return SsprDCContabilidad.value(fila, columna);
}

void IEMFRMFacturaBancos::Asignar(int fila, int columna, std::string valor) {
    forms::AsignarCelda(*this, SsprDCContabilidad, Tabla(), fila, columna, false, "", valor);
}

std::string IEMFRMFacturaBancos::CuentaInterna(const std::string& tipeada) const {
    std::string t = tipeada, interna;
    business::CodificarCuentaContable(business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE), t,
                                      interna);
    return interna;
}

// The 23 columns with their widths, and the accounting grids' engine for the row completion.
void IEMFRMFacturaBancos::ConectarGrilla() {
    ui::Grid& g = SsprDCContabilidad;
    g.setMaxCols(colfb::Cantidad);
    g.setMaxRows(1);
    g.setVisibleRows(8);
    documents::FormatearColumnasTerceros(g, business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE));
    for (auto [c, ancho] : {std::pair{colfb::Concepto, 1155}, std::pair{colfb::BotonConcepto, 315},
                            std::pair{colfb::Cuenta, 1725}, std::pair{colfb::BotonCuenta, 315},
                            std::pair{colfb::Referencia, 4605}, std::pair{colfb::DH, 405},
                            std::pair{colfb::Monto, 1515}, std::pair{colfb::PorcIva, 720}})
        g.setColWidth(c, ancho);
    ui::CellFormat porcentaje;
    porcentaje.type = ui::CellType::Number;
    porcentaje.decimals = 2;
    porcentaje.min = "-9999999.99";
    porcentaje.max = "9999999.99";
    porcentaje.alignment = ui::Alignment::Right;
    g.setColumnFormat(colfb::PorcIva, porcentaje);

    documents::GrillaRenglonesContables::Ganchos h;
    h.tabla = [this]() -> forms::DefinicionTabla& { return Tabla(); };
    h.validarCelda = [this](int f, int c) { return SsprDCContabilidad_ValidarCelda(f, c); };
    h.validarFila = [this](int f) { return SsprDCContabilidad_ValidarFila(f); };
    h.documento = [this]() -> const data::Recordset& { return PR_Aux_DocContable; };
    h.leerRegistro = [this](int f, int c) {
        SsprDCContabilidad_LlenarCelda(f, c, PR_Det_DCContabilidad, PR_Aux_DocContable, 1);
    };
    h.registro = [this](int c) -> const data::Recordset& {
        return c == colfb::RecordConcepto ? PR_Aux_ConContable : PR_Aux_PlanCuenta;
    };
    h.olvidarRegistro = [this](int c) {
        (c == colfb::RecordConcepto ? PR_Aux_ConContable : PR_Aux_PlanCuenta).reset();
    };
    h.cuentaInterna = [this](const std::string& t) { return CuentaInterna(t); };
    h.columnaMonto = [] { return colfb::Monto; };
    h.edicion = [this] { return Action == 1; };
    h.marcable = h.edicion;
    h.puedeMarcar = h.edicion;
    h.totales = [this] {
        LlenarCampo(32);
        LlenarCampo(39, &FdblTotalesGenNeto);
        LlenarCampo(40, &FdblTotalesGenNetoMoneda);
    };
    // The keys, marks, appended and deleted rows, leaving a cell and the grid are the accounting grids'
    // engine; the voucher brings its checks, row completion, VAT rate and bank-line dialog.
    h.completarFila = [this](int f, int c) {
        SsprDCContabilidad_ActualizarFila(f, c, PR_Aux_DocContable, 1);
    };
    h.antesDeCompletar = [this](int f) { CompletarPorcentajeIva(f); };
    h.dialogoBancario = [this](int f, std::uint8_t m) { SsprDCContabilidad_DialogoBancario(f, m); };
    // The dialog fills the bank cells the row check then tests.
    h.dialogoAntesDeFila = true;
    h.unAvisoPorEntrada = true;
    h.procesarTecla = [this](int f, int c, int& k, bool e) { SsprDCContabilidad_ProcesarTecla(f, c, k, e); };
    h.botonCelda = [this](int c, int f) {
        if (Action == 1) SsprDCContabilidad_ButtonClicked(c, f);
    };
    grilla_ = std::make_unique<documents::GrillaRenglonesContables>(s_, *this, g, moviendo_, std::move(h));
    grilla_->Conectar();
    g.onLostFocus = [this] { SsprDCContabilidad_LostFocus(); };
}

// ---- keys, marks, lookups and the bank line

void IEMFRMFacturaBancos::SsprDCContabilidad_ProcesarTecla(int fila, int columna, int& tecla, bool editable) {
    grilla_->ProcesarTecla(fila, columna, tecla, editable);
}

void IEMFRMFacturaBancos::SsprDCContabilidad_AlternarMarca(int fila) {
    grilla_->AlternarMarcaFila(fila);
}

bool IEMFRMFacturaBancos::SsprDCContabilidad_SalirCelda(int columna, int fila, int nuevaColumna,
                                                        int nuevaFila) {
    return grilla_->SalirCelda(columna, fila, nuevaColumna, nuevaFila);
}

// The concept lookup offers the concepts of the voucher's UEN; the chart lookup, accounts imputable in
// the cash desk.
void IEMFRMFacturaBancos::SsprDCContabilidad_ButtonClicked(int columna, int fila) {
    grilla_->ButtonClicked(
        columna, fila, static_cast<std::int16_t>(db::Value(FintUenCompro.value()).toInt32Or(0)), false, true);
}

void IEMFRMFacturaBancos::SsprDCContabilidad_LostFocus() {
    grilla_->LostFocus(ScmdSalir);
}

// A bank line's movement, with no document date for the dialog to compare the movement date with.
void IEMFRMFacturaBancos::SsprDCContabilidad_DialogoBancario(int fila, std::uint8_t modo) {
    grilla_->AbrirComprobanteBancario(fila, modo, "");
}

// A row without a VAT rate takes the general one.
void IEMFRMFacturaBancos::CompletarPorcentajeIva(int fila) {
    if (Celda(fila, colfb::PorcIva).empty()) Asignar(fila, colfb::PorcIva, AlicuotaIvaGeneral.toString());
}

void IEMFRMFacturaBancos::SsprDCContabilidad_InicializarSpread() {
    forms::ConManejoError(host(), false, [&] {
        forms::DefinicionTabla& t = Tabla();
        documents::InicializarTablaTerceros(t, SsprDCContabilidad);
        t.ColumnaOrden = -1;
        return true;
    });
}

// A new voucher's body for the accounting document now in PR_Aux_DocContable: one empty row, every
// total 0.
void IEMFRMFacturaBancos::HabilitarCuerpo() {
    forms::ConManejoError(host(), false, [&] {
        ui::Grid& g = SsprDCContabilidad;
        g.setEnabled(true);
        forms::DesbloquearCeldas(*this, g, -1, -1, -1, -1);
        forms::LimpiarGrilla(*this, g, Tabla());
        g.setMaxRows(1);
        documents::BloquearCeldasDocContable(*this, g, PR_Aux_DocContable);
        TotalesEnCero();
        return true;
    });
}

void IEMFRMFacturaBancos::SsprDCContabilidad_AbrirDetalle(int, const db::Value& sucursal,
                                                          const db::Value& idComprobante) {
    PR_Det_DCContabilidad.reset();
    if (sucursal.isNull() || idComprobante.isNull()) return;
    PR_Det_DCContabilidad = LeerLineasComprobante(s_, sucursal.toInt16(), idComprobante.toInt32());
}

// The stored lines through the kit's loader: no repainting, the grid sized once, one row a line.
void IEMFRMFacturaBancos::SsprDCContabilidad_LlenarSpread(bool posicionar, bool filaNueva, int modo) {
    documents::LlenarGrillaDetalle(
        {*this, SsprDCContabilidad, Tabla(), s_},
        [&]() -> data::Recordset* {
            SsprDCContabilidad_AbrirDetalle(modo, db::Value(GI_Cla_CAR_SUCURSAL),
                                            db::Value(GL_Cla_CAR_COMPROBA));
            return &PR_Det_DCContabilidad;
        },
        [&](int fila) { SsprDCContabilidad_LlenarFila(fila); }, posicionar, filaNueva);
}

void IEMFRMFacturaBancos::SsprDCContabilidad_LlenarFila(int fila) {
    for (int c = 1; c <= SsprDCContabilidad.maxCols(); ++c)
        SsprDCContabilidad_LlenarCelda(fila, c, PR_Det_DCContabilidad, PR_Aux_DocContable, 1);
    PR_Aux_ConContable.reset();
    PR_Aux_PlanCuenta.reset();
}

void IEMFRMFacturaBancos::SsprDCContabilidad_LlenarCelda(int fila, int columna, const data::Recordset& lineas,
                                                         const data::Recordset&, std::uint8_t) {
    forms::ConManejoError(host(), false, [&] {
        const db::RecordSet* linea = lineas ? &*lineas : nullptr;
        const db::RecordSet* cabecera = PR_Mae_ComprobTerceros ? &*PR_Mae_ComprobTerceros : nullptr;
        if (std::optional<std::string> v = documents::CeldaLineaTerceros(s_, columna, linea, cabecera)) {
            Asignar(fila, columna, std::move(*v));
            return true;
        }
        switch (columna) {
            case colfb::RecordConcepto: {
                PR_Aux_ConContable.reset();
                std::int16_t grupo = 0;
                std::int32_t numero = 0;
                const std::string codigo = Celda(fila, colfb::Concepto);
                if (codigo.empty()) break;
                const auto uen = static_cast<std::int16_t>(db::Value(FintUenCompro.value()).toInt32Or(0));
                // A code that is no concept's opens an empty row.
                PR_Aux_ConContable = business::PartesConceptoContable(codigo, grupo, numero)
                                         ? business::LeerConceptoContable(s_, uen, grupo, numero)
                                         : db::RecordSet();
                break;
            }
            case colfb::RecordCuenta: {
                PR_Aux_PlanCuenta.reset();
                const std::string tipeada = Celda(fila, colfb::Cuenta);
                if (!tipeada.empty())
                    PR_Aux_PlanCuenta = business::LeerCuentaPlan(s_, CuentaInterna(tipeada));
                break;
            }
            case colfb::Referencia:
                Asignar(fila, columna,
                        business::ReferenciaRenglon(!Celda(fila, colfb::Concepto).empty(), PR_Aux_ConContable,
                                                    PR_Aux_PlanCuenta));
                break;
            case colfb::Bancaria: {
                // A line on one of the company's bank accounts is a bank line, as it was when entered.
                const std::string cuenta = Celda(fila, colfb::Cuenta);
                Asignar(fila, columna,
                        !cuenta.empty() && EsCuentaBancaria(s_, CuentaInterna(cuenta)) ? "B" : "");
                break;
            }
            default:
                break;
        }
        return true;
    });
}

void IEMFRMFacturaBancos::SsprDCContabilidad_ActualizarFila(int fila, int columna, const data::Recordset&,
                                                            std::uint8_t) {
    forms::ConManejoError(host(), false, [&] {
        switch (columna) {
            case colfb::Concepto:
                grilla_->CompletarCodigo(fila, columna, false, false);
                break;
            case colfb::Cuenta: {
                const bool blanqueada = Celda(fila, colfb::Cuenta).empty();
                // A blanked account takes its bank mark and data with it; another keeps the mark for the
                // account check.
                if (grilla_->CompletarCodigo(fila, columna, false, true) && blanqueada)
                    for (int c = colfb::Bancaria; c <= colfb::BanFechaVen; ++c) Asignar(fila, c, "");
                break;
            }
            case colfb::DH:
            case colfb::PorcIva:
                LlenarCampo(32);
                LlenarCampo(39, &FdblTotalesGenNeto);
                LlenarCampo(40, &FdblTotalesGenNetoMoneda);
                break;
            default:
                break;
        }
        return true;
    });
}

}  // namespace treasury::bank_voucher
