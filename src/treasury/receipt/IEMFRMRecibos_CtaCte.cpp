// The editing of the receipt's grids in entry mode: the leave-cell procedures, row checks and row marks
// of the five grids on the kit's documents::GrillaDocumento, and the current-account grid's own part:
// the instalments chosen in the selection (each under its record lock), the rate and payment checks,
// the recompute after a new rate, its keys and row deletion, and the imputation by age.
#include "data/Bloqueos.h"
#include "documents/CeldasCtaCte.h"
#include "documents/FormularioDocumento.h"
#include "documents/SeleccionCuotas.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "forms/Aperturas.h"
#include "forms/Seleccion.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/db/Value.h"
#include "security/Permisos.h"
#include "treasury/library/ClaveComprobanteCtaCte.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/PedidosOrdenPago.h"
#include "treasury/receipt/IEMFRMRecibos.h"

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace treasury::receipt {

namespace {

constexpr const char* kTablaCuotas = "IECTASCTES";
constexpr const char* kTareaCuota = "Seleccion de Cta. Cte. por Alta de un Recibo";

// A grid's row check: its own permission object (nullptr: none) and the cells tested, in order.
struct RevisionFila {
    int subArea;
    const char* permiso;
    std::vector<int> columnas;
};
const RevisionFila kRevisiones[] = {
    {solapa::CtaCte, nullptr, {colctacte::Cambio, colctacte::Pago}},
    {solapa::DCCtaCte, "SsprDCCtaCte", {2, 6, 14, coldcctacte::DH, coldcctacte::Monto}},
    {solapa::DCContabilidad, "SsprDCContabilidad", {1, 4, 11, 15, 16, coldccontab::DH, coldccontab::Monto}},
    {solapa::Retenciones, nullptr, {12}},
    {solapa::Valores, "SsprValores", {1, 11, colvalores::Total}},
};

// A cell as an amount; nullopt when empty or not a number.
std::optional<db::Currency> importeCelda(const std::string& texto) {
    return db::Currency::parse(texto);
}

std::int32_t entero(const std::string& texto) {
    const std::optional<db::Currency> n = db::Currency::parse(texto);
    return n ? static_cast<std::int32_t>(n->units / db::Currency::kScale) : 0;
}

}  // namespace

// ---- the five grids' common editing

void IEMFRMRecibos::ConectarEdicion() {
    for (const RevisionFila& r : kRevisiones) {
        documents::GrillaDocumento::Ganchos& g = Grilla(r.subArea).ganchos();
        Grilla(r.subArea).RevisarFila(s_, r.permiso, r.columnas);
        const int area = r.subArea;
        g.salirCelda = [this, area](int columna, int fila, int nuevaColumna, int nuevaFila) {
            return Grilla(area).SalirCelda(columna, fila, nuevaColumna, nuevaFila);
        };
    }
    documents::GrillaDocumento::Ganchos& c = Grilla(solapa::CtaCte).ganchos();
    c.validarCelda = [this](int fila, int columna) { return SsprCtaCte_ValidarCelda(fila, columna); };
    c.recalcularCelda = [this](int fila, int columna) { SsprCtaCte_RecalcularCelda(fila, columna); };
    c.salirCelda = [this](int columna, int fila, int nuevaColumna, int nuevaFila) {
        return SsprCtaCte_SalirCelda(columna, fila, nuevaColumna, nuevaFila);
    };
    c.procesarTecla = [this](int fila, int columna, int& tecla, bool ingreso) {
        SsprCtaCte_ProcesarTecla(fila, columna, tecla, ingreso);
    };
    // A debt in pesos has no rate to type: a click on its voucher cells goes to the payment.
    c.columnaDestino = [this](int fila, int columna) { return CeldasCuotas().ColumnaDestino(fila, columna); };
    c.nombreTabla = "Cta. Cte.";
    c.tituloBorrado = "Desea realmente Eliminar el Movimiento de Cta. Cte.?";
    c.columnaClave = colctacte::Bloqueo;
    c.filaBorrada = [this](const std::string& clave) {
        LlenarCampo(39);
        LlenarCampo(40);
        if (!clave.empty()) data::IEDesbloquearReg(s_, data::kBaseDeDatos, kTablaCuotas, clave);
    };
    ConectarValores();
    ConectarDC();
    ConectarRetenciones();
    ScmdAyuCtaCte.onClick = [this] { ScmdAyuCtaCte_Click(); };
    Schkimpantiguedad.onClick = [this] { Schkimpantiguedad_Click(); };
}

bool IEMFRMRecibos::SsprCtaCte_SalirCelda(int columna, int fila, int nuevaColumna, int nuevaFila) {
    return Grilla(solapa::CtaCte).SalirCelda(columna, fila, nuevaColumna, nuevaFila);
}
bool IEMFRMRecibos::SsprValores_SalirCelda(int columna, int fila, int nuevaColumna, int nuevaFila) {
    return Grilla(solapa::Valores).SalirCelda(columna, fila, nuevaColumna, nuevaFila);
}
bool IEMFRMRecibos::SsprCtaCte_ValidarFila(int fila) {
    return Grilla(solapa::CtaCte).ValidarFila(fila);
}
bool IEMFRMRecibos::SsprValores_ValidarFila(int fila) {
    return Grilla(solapa::Valores).ValidarFila(fila);
}
void IEMFRMRecibos::SsprCtaCte_MarcarDesmarcarFila(int fila) {
    Grilla(solapa::CtaCte).MarcarDesmarcarFila(fila);
}
void IEMFRMRecibos::SsprValores_MarcarDesmarcarFila(int fila) {
    Grilla(solapa::Valores).MarcarDesmarcarFila(fila);
}

// ---- the current-account grid

documents::CeldasCtaCte IEMFRMRecibos::CeldasCuotas() {
    return documents::CeldasCtaCte(*this, s_, SsprCtaCte, solapa::CtaCte, StabSolapas,
                                   [this] { LlenarCampo(39); });
}

std::int16_t IEMFRMRecibos::MonedaPesos() const {
    return static_cast<std::int16_t>(ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt32Or(0));
}

bool IEMFRMRecibos::EsMonedaLocal(int fila) {
    return CeldasCuotas().EsMonedaLocal(fila);
}

bool IEMFRMRecibos::SsprCtaCte_ValidarCelda(int fila, int columna) {
    return CeldasCuotas().ValidarCelda(fila, columna);
}

void IEMFRMRecibos::SsprCtaCte_RecalcularCelda(int fila, int columna) {
    CeldasCuotas().ActualizarCelda(fila, columna);
}

// Rows come only from the selection: Insert does nothing, and no key adds a row.
void IEMFRMRecibos::SsprCtaCte_ProcesarTecla(int fila, int columna, int& tecla, bool ingreso) {
    if (tecla == ui::keys::Insert) return;
    Grilla(solapa::CtaCte).ProcesarTecla(fila, columna, tecla, ingreso);
}

// ---- the selection of instalments

void IEMFRMRecibos::ScmdAyuCtaCte_Click() {
    forms::ConManejoError(host(), false, [&] {
        if (!edicion()) return true;
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "Stabsolapas", 0)) {
            CtaCteDenegada = true;
            DeshabilitarSolapa(solapa::CtaCte);
            return true;
        }
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "ScmdAyuCtaCte", 0))
            return true;
        forms::Apertura a{s_, "IEMFRMSelCtaCteAn"};
        a.propiedades = documents::PropiedadesSeleccionCuotas(
            static_cast<std::int16_t>(entero(FintUenCuenta.text())), entero(FintCodigoCuenta.text()),
            FtxtNombreCuenta.text(), importeCelda(FdblCambio.value()).value_or(db::Currency{}),
            FmskFechaIngreso.text(), &PR_CodComprobante);
        documents::CargarSeleccion(
            *this, SfrmFondo, SsprCtaCte, a, [&](int n) { SsprCtaCte_AgregarCuota(n, a.resultado); },
            [this] {
                LlenarCampo(39);
                LlenarCampo(40);
            });
        return true;
    });
    setMousePointer(ui::MousePointer::Default);
}

// Adds the chosen instalment as a new row under its record lock (no lock, no row); an instalment a
// live payment-order request holds is paid there.
void IEMFRMRecibos::SsprCtaCte_AgregarCuota(int filaElegida, const documents::RespuestaSeleccion& seleccion) {
    documents::AltaCuota alta{
        {*this, SsprCtaCte, Tabla(solapa::CtaCte), s_}, kTareaCuota, 27, {}, nullptr, nullptr, nullptr};
    alta.cambio.sinPermisoCambio = GB_SinPermisoCambioCtaCte;
    alta.cambio.sinPermisoCompraVenta = GB_SinPermisoCambioCompraVenta;
    alta.cambio.monedaDocumento = CodigoMoneda;
    alta.cambio.cambioDocumento = importeCelda(FdblCambio.value()).value_or(db::Currency{});
    alta.cambio.fechaIngreso = FmskFechaIngreso.text();
    alta.llenarCelda = [this](int fila, int columna) { SsprCtaCte_LlenarCelda(fila, columna, nullptr); };
    alta.revisarAntes = [this](const documents::CuotaElegida& c) {
        const treasury::ClaveComprobanteCtaCte k = c.clave();
        std::int16_t uenPop = 0;
        std::int32_t numeroPop = 0, caratulaPop = 0;
        if (!BuscarPopMovimiento(s_, k, *k.Cuota, uenPop, numeroPop, caratulaPop)) return true;
        host().msgBox(business::TextoMovimientoEnPop(
                          k.TipoConcepto, k.Concepto, k.Letra, std::to_string(k.PuntoVenta),
                          std::to_string(k.Numero), *k.fecha(), *k.Cuota,
                          {uenPop, numeroPop, std::to_string(caratulaPop)}, "Cuota imputada en POP.\r\n"),
                      ui::msg::Exclamation, "Mensaje de Validación");
        return false;
    };
    documents::AgregarCuotaElegida(alta, documents::CuotaElegida(seleccion, filaElegida));
}

// ---- the imputation by age

void IEMFRMRecibos::Schkimpantiguedad_Click() {
    if (!edicion()) return;
    documents::ImputarPorAntiguedad(
        *this, s_, SsprCtaCte, Tabla(solapa::CtaCte), colctacte::Bloqueo, Schkimpantiguedad, ScmdAyuCtaCte,
        [](const std::string&) { return kTablaCuotas; },
        [this] {
            for (ui::DecimalBox* c :
                 {&FdblCtaCteDebe, &FdblCtaCteHaber, &FdblCtaCteDescuentos, &FdblCtaCteRecargos})
                c->setValue("0");
            LlenarCampo(48, &FdblValoresTotal);
            LlenarSolapa(solapa::Totales);
            LlenarCampo(49, &FdblValoresNeto);
            LlenarCampo(50, &FdblDiferenciaValores);
        });
}

}  // namespace treasury::receipt
