// The payment order's links to the supplier's quality purchase orders (behaviour option 90): a saved
// order that settles the last instalment of a received voucher ("CT") on "H", within the tolerance of
// option 128 (a percentage above 0 and below 50) between its debt and its payment, is linked with
// application type 4 to every order that voucher is linked to; the deletion removes the order's type-4
// links to the payee's orders. Both run inside the save's transaction; every read is on Graba_conexion
// and what fails raises, so the save or deletion rolls back.
#include "documents/CopiaCaratula.h"
#include "documents/posting/AplicacionComprobantes.h"
#include "documents/posting/ImputacionCtaCte.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/ComprobantesTerceros.h"
#include "treasury/library/CuotasCtaCte.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/payment_order/posting/VinculosOrdenesCompra.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace treasury::payment_order {

namespace {

using db::Value;

constexpr std::int32_t kOpcionOrdenesCompra = 90, kOpcionToleranciaOrdenes = 128;
constexpr std::int16_t kTipoAplicacionOrdenPago = 4;
constexpr int kColLado = 17, kColDeuda = 24, kColPago = 25;

// The tolerance of option 128, a percentage; 0 when it is not a number.
double tolerancia(const std::string& t) {
    const std::string v(os::trimSpaces(t));
    if (v.empty()) return 0;
    char* fin = nullptr;
    const double d = std::strtod(v.c_str(), &fin);
    return fin && *fin == '\0' && std::isfinite(d) ? d : 0;
}

double importe(const std::string& t) {
    const std::optional<db::Currency> c = db::Currency::parse(os::trimSpaces(t));
    return c ? c->toDouble() : 0;
}

}  // namespace

bool IEMFRMOrdenesPago::VinculaOrdenesCompra() {
    const std::string opcion =
        permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, kOpcionOrdenesCompra);
    return !os::Trim(opcion).empty() && os::Trim(opcion) != "0";
}

void IEMFRMOrdenesPago::GrabarOCC() {
    if (!VinculaOrdenesCompra()) return;
    const double t =
        tolerancia(permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, kOpcionToleranciaOrdenes));
    if (!(t > 0 && t < 50)) return;
    const auto caja = [&](ui::Control& c) {
        return documents::NumeroCopia(forms::CMObtieneValorControl(*this, c, false, false, "")).value_or(0);
    };
    const auto uen = static_cast<std::int16_t>(caja(FintUenCuenta));
    const auto cuenta = static_cast<std::int32_t>(caja(FintCodigoCuenta));
    if (uen < 1 || cuenta < 1) return;
    const Value tipo = data::CampoSiHay(&PR_Mae_CodComprobante, "TCC_TIPO"),
                codigo = data::CampoSiHay(&PR_Mae_CodComprobante, "TCC_CODIGO");
    const std::string fecha = FechaOrdenPago();
    std::vector<std::vector<Value>> aplicaciones;
    const int n = documents::FilasCopia({*this, SsprCtaCte_, Tabla(subarea::CtaCte), s_});
    for (int fila = 1; fila <= n; ++fila) {
        const auto celda = [&](int c) { return forms::ObtenerCelda(*this, SsprCtaCte_, fila, c, false, ""); };
        const double deuda = importe(celda(kColDeuda)), pago = importe(celda(kColPago));
        if (!(deuda > 0 && pago > 0)) continue;
        const double diferencia = std::fabs(deuda - pago) / std::max(deuda, pago) * 100;
        treasury::ClaveComprobanteCtaCte k = documents::CuotaImputadaFila(*this, SsprCtaCte_, fila, s_).clave;
        const std::int16_t cuota = k.Cuota.value_or(0);
        k.Cuota.reset();
        if (diferencia > t || k.TipoConcepto != "CT" || celda(kColLado) != "H") continue;
        if (cuota != treasury::ObtenerMaxCuotaComprobante(*s_.Graba_conexion, k)) continue;
        std::int16_t sucursal = 0;
        std::int32_t id = 0;
        treasury::BuscarComprobanteTerceros(s_, k, sucursal, id);
        if (sucursal < 1 || id < 1) continue;
        for (const OrdenCompraVinculada& o : LeerOrdenesComprobanteTerceros(s_, uen, cuenta, sucursal, id))
            aplicaciones.push_back({Value(kTipoAplicacionOrdenPago),
                                    Value(tipo.isNull() ? std::string("OP") : tipo.toText()),
                                    Value(codigo.toText()),
                                    Value("P"),
                                    Value(SucursalOrdenPago),
                                    Value(NumeroCaratula),
                                    Value(std::int16_t{0}),
                                    Value(fecha),
                                    Value(uen),
                                    Value(cuenta),
                                    Value("OC"),
                                    Value("OC"),
                                    Value("X"),
                                    Value(o.uen),
                                    Value(o.numero),
                                    Value(std::int16_t{0}),
                                    Value(o.fecha),
                                    Value(uen),
                                    Value(cuenta),
                                    Value(std::int16_t{1}),
                                    Value("A"),
                                    Value(s_.GLO_CodigoUEN)});
    }
    documents::AltaAplicacionComprobantes(s_, aplicaciones);
}

void IEMFRMOrdenesPago::BorrarOCC() {
    if (!VinculaOrdenesCompra()) return;
    const auto caja = [&](ui::Control& c) {
        return documents::NumeroCopia(forms::CMObtieneValorControl(*this, c, false, false, "")).value_or(0);
    };
    const auto uen = static_cast<std::int16_t>(caja(FintUenCuenta));
    const auto cuenta = static_cast<std::int32_t>(caja(FintCodigoCuenta));
    if (uen < 1 || cuenta < 1) return;
    std::vector<std::int32_t> identificaciones;
    for (const OrdenCompraVinculada& o :
         LeerOrdenesOrdenPago(s_, uen, cuenta, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA))
        identificaciones.push_back(o.identificacion);
    documents::BajaAplicacionComprobantes(s_, identificaciones);
}

}  // namespace treasury::payment_order
