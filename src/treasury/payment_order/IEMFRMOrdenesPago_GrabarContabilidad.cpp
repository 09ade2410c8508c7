// The D/C accounting lines of a new payment order ("Contabilidad"): one imputation line per row in the
// accounting section, on a ledger account ("CB") or an accounting concept ("CT"), with its listing copy;
// a bank line moves the bank account whose ledger account it names, under the typed voucher key or a
// number of the branch's debit/credit numerator, followed by the order's key and the save's counter of
// bank movements. Under option 40 the requests the lines came from are taken by the order, and its
// deletion gives them back.
#include "data/config/ErrorEjecucion.h"
#include "documents/CopiaCaratula.h"
#include "documents/GrabacionComprobante.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "documents/posting/LineasContablesCaratula.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/MovimientoBancarioCaratula.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/ReferenciasImputacion.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/payment_order/posting/EstadoPop.h"
#include "treasury/payment_order/posting/LineasOrdenPago.h"

#include <string>

namespace treasury::payment_order {

namespace {

using db::Value;
namespace col = documents::col;

constexpr const char* kPaso = "IEMFRMOrdenesPago_SsprDCContabilidad_GrabarDetalle";
constexpr const char* kNumeroBancario = "el número de débito/crédito bancario";

long long numero(const std::string& t) {
    return documents::NumeroCopia(t).value_or(0);
}

}  // namespace

void IEMFRMOrdenesPago::SsprDCContabilidad_GrabarDetalle() {
    long movimientos = ContadorMovimientosBancarios;
    GrabarLineasContablesOrdenPago(
        s_, ContablesGrabacion(),
        {static_cast<std::int16_t>(NumeroCaja(FintUenOrdenPago)), NumeroCaratula, GI_Cla_CAR_SUCURSAL,
         GL_Cla_CAR_CARATULA},
        forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, "DD/MM/AAAA"), NumeroOrdenPago,
        movimientos);
    ContadorMovimientosBancarios = static_cast<std::int16_t>(movimientos);
}

ContablesOrdenPagoAGrabar IEMFRMOrdenesPago::ContablesGrabacion() {
    ContablesOrdenPagoAGrabar k;
    k.disponible = SolapaAGrabar(solapa::DCContabilidad);
    if (!k.disponible) return k;
    const documents::GrillaLineas g{*this, SsprDCContabilidad, Tabla(subarea::DCContabilidad), s_};
    const auto uen = static_cast<std::int16_t>(
        numero(forms::CMObtieneValorControl(*this, FintUenOrdenPago, false, false, "")));
    documents::BusquedasDCContabilidad busquedas{PR_Mae_ConceptoContable, PR_Mae_CuentaContable};
    const int n = documents::FilasCopia(g);
    for (int fila = 1; fila <= n; ++fila) {
        const auto c = [&](int columna) {
            return forms::ObtenerCelda(*this, SsprDCContabilidad, fila, columna, false, "");
        };
        ContableOrdenPago f;
        // The save stops at a row that names nothing, or whose lookup fails: the rows after it are not read.
        f.sinCuenta = os::Trim(c(col::Concepto)).empty() && os::Trim(c(col::Cuenta)).empty();
        if (!f.sinCuenta) {
            try {
                // The lookup fills the row's name cells before they are read.
                f.imputacion = documents::ImputacionContableFila(g, fila, uen, busquedas);
            } catch (...) {
                k.error = std::current_exception();
                break;
            }
        }
        f.fila = {documents::LeerCeldasFila(g, fila, SsprDCContabilidad.maxCols()),
                  documents::MonedaFilaContable(g, fila)};
        const bool para = f.sinCuenta;
        k.filas.push_back(std::move(f));
        if (para) break;
    }
    busquedas.cerrar();
    return k;
}

void IEMFRMOrdenesPago::BajaContabilidad() {
    const int n = documents::FilasCopia({*this, SsprDCContabilidad, Tabla(subarea::DCContabilidad), s_});
    for (int fila = 1; fila <= n; ++fila) {
        const auto c = [&](int columna) {
            return forms::ObtenerCelda(*this, SsprDCContabilidad, fila, columna, false, "");
        };
        const long long uen = numero(c(coldccontab::UenPop)), caratula = numero(c(coldccontab::CaratulaPop));
        if (uen > 0 && caratula > 0)
            CambiarEstadoPop(s_, static_cast<std::int16_t>(uen), static_cast<std::int32_t>(caratula),
                             kPopPagable, 0, 0);
    }
}

}  // namespace treasury::payment_order
