// The current-account posting of a new payment order to accounts, inside its save after the lines: the
// instalments its current-account grid pays (through the treasury documents' shared posting, with
// their exchange differences), the freight vouchers those rows settle and, once the order's own
// movement is written, their links to it.
#include "documents/CopiaCaratula.h"
#include "documents/posting/ImputacionCtaCte.h"
#include "forms/ValorControl.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/payment_order/posting/ValesOrdenPago.h"

#include <string>

namespace treasury::payment_order {

void IEMFRMOrdenesPago::ActCtasCtes() {
    const std::string fecha =
        forms::CMObtieneValorControl(*this, FmskFechaIngreso, false, false, "DD/MM/AAAA");
    const db::Value afectacion = data::CampoSiHay(&PR_Mae_CodComprobante, "TCC_AFECTACION");
    const std::string lado = afectacion.isNull() ? std::string("D") : afectacion.toText();
    documents::ImputacionCtaCte imputacion(s_, {SucursalOrdenPago, NumeroCaratula, fecha, lado});
    AcumuladosVale.clear();
    const int n = documents::FilasCopia({*this, SsprCtaCte_, Tabla(subarea::CtaCte), s_});
    for (int fila = 1; fila <= n; ++fila) {
        const documents::CuotaImputada c = documents::CuotaImputadaFila(*this, SsprCtaCte_, fila, s_);
        const documents::PagoCuota pago = imputacion.Imputar(c);
        const auto celda = [&](int columna, const char* formato = "") {
            return forms::ObtenerCelda(*this, SsprCtaCte_, fila, columna, false, formato);
        };
        const auto numero = [&](int columna) { return documents::NumeroCopia(celda(columna)).value_or(0); };
        AcumuladoVale vale{celda(27),
                           static_cast<std::int16_t>(numero(28)),
                           static_cast<std::int32_t>(numero(29)),
                           static_cast<std::int16_t>(numero(30)),
                           static_cast<std::int32_t>(numero(31)),
                           celda(32, "DD/MM/AAAA"),
                           static_cast<std::int16_t>(numero(33)),
                           static_cast<std::int32_t>(numero(34)),
                           {}};
        AcumularVale(AcumuladosVale, vale, pago.local, c.afectacion);
    }
    // The freight links name the order's own movement: none written, none linked.
    const std::optional<documents::ClaveCtaCte> propio =
        MovimientoPropioOrdenPago ? MovimientoPropioOrdenPago() : std::nullopt;
    if (!propio || AcumuladosVale.empty()) return;
    const auto caja = [&](ui::Control& c) {
        return documents::NumeroCopia(forms::CMObtieneValorControl(*this, c, false, false, "")).value_or(0);
    };
    if (VinculaVales(s_, static_cast<std::int16_t>(caja(FintUenCuenta)),
                     static_cast<std::int32_t>(caja(FintCodigoCuenta))))
        GrabarVinculosVales(s_, AcumuladosVale, *propio, SucursalOrdenPago, NumeroCaratula, lado);
}

}  // namespace treasury::payment_order
