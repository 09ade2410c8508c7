// The editing of the payment order's current-account grid in entry mode, on the kit's
// documents::GrillaDocumento and documents::CeldasCtaCte (the receipt's grid shares both): the rate
// and payment checks and the recompute after a new rate, the leave-cell rule with the landing on the
// payment of a row in pesos, the keys, the deletion of the marked row (a payment-order request's row
// stays, a deleted row gives its lock back), the imputation by age and the largest sale-of-goods
// voucher of the grid.
#include "data/Bloqueos.h"
#include "documents/CeldasCtaCte.h"
#include "documents/FormularioDocumento.h"
#include "forms/ValorControl.h"
#include "treasury/library/ClaveComprobanteCtaCte.h"
#include "treasury/library/CuotasCtaCte.h"
#include "treasury/library/Impuestos.h"
#include "treasury/library/Parametros.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/payment_order/imputation/TextosSeleccion.h"

#include <initializer_list>
#include <optional>
#include <string>

namespace treasury::payment_order {

namespace {

// A vale's lock key is longer than an open debt's.
constexpr std::size_t kLargoClaveVale = 82;
// The income-tax regime of a sale of goods, and its tax number among the voucher code's regimes.
constexpr std::int16_t kRegimenEnajenacion = 6, kImpuestoGanancias = 6, kRegimenSinDefinir = 255;

std::int64_t numero(const std::string& texto) {
    return NumeroCelda(texto);
}

}  // namespace

const char* TablaBloqueoCuota(const std::string& clave) {
    return clave.size() == kLargoClaveVale ? "IECTASCTESFL" : "IECTASCTES";
}

documents::CeldasCtaCte IEMFRMOrdenesPago::CeldasCuotas() {
    return documents::CeldasCtaCte(*this, s_, SsprCtaCte_, subarea::CtaCte, StabSolapas,
                                   [this] { LlenarCampo(37); });
}

void IEMFRMOrdenesPago::ConectarCtaCte() {
    documents::GrillaDocumento::Ganchos& g = Grilla(subarea::CtaCte).ganchos();
    g.recalcularCelda = [this](int fila, int columna) { SsprCtaCte_ActualizarCelda(fila, columna); };
    g.columnaDestino = [this](int fila, int columna) { return CeldasCuotas().ColumnaDestino(fila, columna); };
    g.nombreTabla = "Cta. Cte.";
    g.tituloBorrado = "Desea realmente Eliminar el Movimiento de Cta. Cte.?";
    g.columnaClave = colctacte::Bloqueo;
    g.puedeBorrar = [this](int fila) { return SsprCtaCte_PuedeBorrar(fila); };
    g.filaBorrada = [this](const std::string& clave) {
        LlenarCampo(37);
        LlenarCampo(38);
        if (!clave.empty()) data::IEDesbloquearReg(s_, data::kBaseDeDatos, TablaBloqueoCuota(clave), clave);
    };
    Schkimpantiguedad.onClick = [this] { Schkimpantiguedad_Click(); };
    ConectarSelecciones();
}

bool IEMFRMOrdenesPago::SsprCtaCte_ValidarCelda(int fila, int columna) {
    return CeldasCuotas().ValidarCelda(fila, columna);
}

void IEMFRMOrdenesPago::SsprCtaCte_ActualizarCelda(int fila, int columna) {
    CeldasCuotas().ActualizarCelda(fila, columna);
}

bool IEMFRMOrdenesPago::SsprCtaCte_SalirCelda(int columna, int fila, int nuevaColumna, int nuevaFila) {
    return Grilla(subarea::CtaCte).SalirCelda(columna, fila, nuevaColumna, nuevaFila);
}

// Rows come only from the selections: Insert does nothing, and no key adds a row.
void IEMFRMOrdenesPago::SsprCtaCte_ProcesarTecla(int fila, int columna, int& tecla, bool ingreso) {
    if (tecla == ui::keys::Insert) return;
    Grilla(subarea::CtaCte).ProcesarTecla(fila, columna, tecla, ingreso);
}

// A row a payment-order request brought leaves only with its request.
bool IEMFRMOrdenesPago::SsprCtaCte_PuedeBorrar(int fila) {
    return !AvisoFilaPop(*this, SsprCtaCte_, fila,
                         {colctacte::UenPop, colctacte::CaratulaPop, colctacte::NumeroPop});
}

void IEMFRMOrdenesPago::Schkimpantiguedad_Click() {
    if (!edicion()) return;
    documents::ImputarPorAntiguedad(*this, s_, SsprCtaCte_, Tabla(subarea::CtaCte), colctacte::Bloqueo,
                                    Schkimpantiguedad, ScmdAyuCtaCte, TablaBloqueoCuota, [this] {
                                        for (ui::DecimalBox* c : {&FdblCtaCteDebe, &FdblCtaCteHaber,
                                                                  &FdblCtaCteDescuentos, &FdblCtaCteRecargos})
                                            c->setValue("0");
                                        RefrescarValores();
                                    });
}

// The largest total of the grid's vouchers of a sale of goods (a code without a regime takes
// `regimenDefecto`); 0 when there is none or a read fails.
db::Currency IEMFRMOrdenesPago::SsprCtaCte_ObtenerMayorEnajenacion(std::int16_t regimenDefecto) {
    try {
        ui::Grid& g = SsprCtaCte_;
        forms::DefinicionTabla& t = Tabla(subarea::CtaCte);
        int filas = g.dataRowCnt();
        if (filas > 0 && forms::EsFilaVacia(*this, g, t, filas)) --filas;
        db::Currency mayor{};
        for (int fila = 1; fila <= filas; ++fila) {
            const auto celda = [&](int col) { return forms::ObtenerCelda(*this, g, fila, col, false, ""); };
            std::int16_t regimen =
                ObtenerRegimenImpuestoCodComprobante(s_, celda(5), celda(6), kImpuestoGanancias);
            if (regimen == kRegimenSinDefinir) regimen = regimenDefecto;
            if (regimen != kRegimenEnajenacion) continue;
            ClaveComprobanteCtaCte k;
            k.TipoEntidad = static_cast<std::int16_t>(numero(celda(1)));
            k.UenCuenta = static_cast<std::int16_t>(numero(celda(2)));
            k.CodigoCuenta = static_cast<std::int32_t>(numero(celda(3)));
            k.CodigoCtaCte = static_cast<std::int32_t>(numero(celda(4)));
            k.TipoConcepto = celda(5);
            k.Concepto = celda(6);
            k.Letra = celda(7);
            k.PuntoVenta = static_cast<std::int16_t>(numero(celda(8)));
            k.Numero = static_cast<std::int32_t>(numero(celda(9)));
            k.Fecha = celda(13);
            if (k.Fecha.empty() || k.Fecha == "  /  /    ") {
                const db::Value& sin = ParametroIE(s_, "PAR_GEN_FECHASINI");
                k.Fecha = sin.isNull() ? "" : sin.toDate().ddmmyyyy();
            }
            std::int16_t cuotas = 0;
            const db::Currency total = ObtenerTotalComprobanteCtaCte(s_, k, cuotas);
            if (total > mayor) mayor = total;
        }
        return mayor;
    } catch (const std::exception&) {
        return db::Currency{};
    }
}

}  // namespace treasury::payment_order
