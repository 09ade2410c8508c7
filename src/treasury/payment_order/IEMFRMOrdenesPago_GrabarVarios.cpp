// The sundry lines of a new payment order to sundry vouchers ("Varios"): one imputation line per
// instalment paid in the sundry section, keyed by the voucher's unique number, with the payment in the
// instalment's currency at the row's rate, and its listing copy on the other side (as the order's print
// lists what it pays). Under option 40 each line carries the request it came from, which the order takes.
// The payments themselves are posted later in the same save.
#include "documents/CopiaCaratula.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/ReferenciasImputacion.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/payment_order/posting/EstadoPop.h"
#include "treasury/payment_order/posting/LineasOrdenPago.h"

#include <string>

namespace treasury::payment_order {

namespace {

using db::Value;

long long numero(const std::string& t) {
    return documents::NumeroCopia(t).value_or(0);
}
bool esMonto(const std::string& t) {
    return !os::Trim(t).empty() && db::Currency::parse(os::Trim(t)).has_value();
}
std::string siEsMonto(const std::string& t) {
    return esMonto(t) ? t : std::string();
}

}  // namespace

void IEMFRMOrdenesPago::SsprVarios_GrabarDetalle() {
    const bool disponible = SolapaAGrabar(solapa::Varios);
    GrabarLineasGrilla(
        s_,
        {{*this, SsprVarios_, Tabla(subarea::Varios), s_}, disponible, grupos::Varios, seccionlst::Varios},
        static_cast<std::int16_t>(NumeroCaja(FintUenOrdenPago)), NumeroCaratula,
        [&](int fila, RegistroImputacion& r, bool pop) {
            const auto celda = [&](int columna, const char* formato = "") {
                return forms::ObtenerCelda(*this, SsprVarios_, fila, columna, false, formato);
            };
            const std::string tipo = celda(4), codigo = celda(5), letra = celda(6),
                              fecha = celda(9, "DD/MM/AAAA");
            const long long puntoVenta = numero(celda(7)), numeroComprobante = numero(celda(8));
            r.poner(campoimp::TipoEntidad, ParametroIE(s_, "PAR_ENT_VARIOS"));
            r.poner(campoimp::CodigoEntidad, Value("0"));
            r.poner(campoimp::CodigoCtaCte, Value("1"));
            r.poner(campoimp::TipoConCtaCte, Value(tipo));
            r.poner(campoimp::ConceptoCtaCte, Value(codigo));
            r.poner(campoimp::FechaMovimiento, Value(fecha));
            r.directo(campoimp::ClaveMovimiento, documents::CerosCopia(numero(celda(2)), 5) +
                                                     documents::CerosCopia(numero(celda(3)), 10));
            const std::optional<long long> cuota = documents::NumeroCopia(celda(11));
            r.poner(campoimp::DivisMovimiento, Value(std::to_string(cuota ? *cuota : 1)));
            const std::string lado = celda(colvarios::DH);
            r.poner(campoimp::Afectacion, Value(lado));
            // Listed on the other side, as the order's print shows what it pays.
            if (!lado.empty()) r.ponerCopia(campoimp::Afectacion, Value(lado == "D" ? "H" : "D"));
            r.poner(campoimp::Agrupacion, Value("0"));
            r.poner(campoimp::Moneda, Value(celda(14)));
            const std::string cambio = celda(colvarios::Cambio);
            r.poner(campoimp::Cambio, Value(siEsMonto(cambio)));
            r.poner(campoimp::DeudaMoneda, Value(siEsMonto(celda(16))));
            r.poner(campoimp::DeudaLocal, Value(celda(20)));
            const std::string pago = celda(colvarios::Pago);
            const db::Currency local = esMonto(pago) ? documents::MontoCopia(pago) : db::Currency{};
            PonerPagoLinea(r, local, local.toString(), cambio, celda(17), celda(18), fila, "Varios");
            const long long uenPop = numero(celda(colvarios::UenPop)),
                            caratulaPop = numero(celda(colvarios::CaratulaPop)),
                            numeroPop = numero(celda(25));
            std::string referencia =
                DescripcionComprobante(tipo, codigo, letra, puntoVenta, numeroComprobante, fecha);
            const std::string extra = FiltrarReferenciaComprobante(tipo, celda(10));
            if (!extra.empty()) referencia += "-" + extra;
            r.directo(campoimp::Referencia, ConEtiqueta(EtiquetaPedido(uenPop, numeroPop), referencia));
            if (pop) {
                PonerPopLinea(r, pop, static_cast<std::int16_t>(uenPop),
                              static_cast<std::int32_t>(caratulaPop));
                CambiarEstadoPop(s_, static_cast<std::int16_t>(uenPop),
                                 static_cast<std::int32_t>(caratulaPop), kPopPagado, GI_Cla_CAR_SUCURSAL,
                                 GL_Cla_CAR_CARATULA);
            }
            return tipo.empty() || codigo.empty() ? std::string()
                                                  : ObtenerDenominacionCodComprobante(s_, tipo, codigo);
        });
}

}  // namespace treasury::payment_order
