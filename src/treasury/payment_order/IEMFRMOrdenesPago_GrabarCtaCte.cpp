// The current-account lines of a new payment order ("Cta. Cte."): one imputation line per row of
// SsprCtaCte in the current-account section, with its listing copy, and under option 40 the
// payment-order requests the order settles taken by it (state 5 with the order's key).
#include "data/config/ErrorEjecucion.h"
#include "documents/CopiaCaratula.h"
#include "forms/Libreria.h"
#include "forms/RegistroFormulario.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/ReferenciasImputacion.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/payment_order/posting/EstadoPop.h"
#include "treasury/payment_order/posting/LineasOrdenPago.h"

#include <string>

namespace treasury::payment_order {

namespace {

// The run-time error of a text that is no number.
constexpr std::int32_t kErrorTipos = 13;

// A cell as a whole number: 0 when it is empty or holds anything else.
long long numero(const std::string& t) {
    return documents::NumeroCopia(t).value_or(0);
}
// A cell that must hold a whole number when it holds anything: 0 when empty.
long long numeroEstricto(const std::string& t, const char* columna) {
    if (os::Trim(t).empty()) return 0;
    const std::optional<long long> n = documents::NumeroCopia(t);
    if (!n)
        throw config::ErrorEjecucion(kErrorTipos,
                                     std::string("No coinciden los tipos: ") + columna + " \"" + t + "\"");
    return *n;
}
bool esMonto(const std::string& t) {
    return db::Currency::parse(os::Trim(t)).has_value();
}

}  // namespace

void IEMFRMOrdenesPago::SsprCtaCte_GrabarDetalle() {
    if (!SolapaAGrabar(solapa::CtaCte)) return;
    const bool conPop = LineasConPop(s_);
    if (conPop && CodigoUenPopASaldo_ > 0 && NumeroCaratulaPopASaldo_ > 0)
        CambiarEstadoPop(s_, CodigoUenPopASaldo_, NumeroCaratulaPopASaldo_, kPopPagado, GI_Cla_CAR_SUCURSAL,
                         GL_Cla_CAR_CARATULA);
    const std::string fechaVacia = FechaVaciaLst(s_);
    GrabarLineasGrilla(
        s_, {{*this, SsprCtaCte_, Tabla(subarea::CtaCte), s_}, true, grupos::CtaCte, seccionlst::CtaCte},
        static_cast<std::int16_t>(NumeroCaja(FintUenOrdenPago)), NumeroCaratula,
        [&](int fila, RegistroImputacion& r, bool pop) {
            const auto celda = [&](int columna, const char* formato = "") {
                return forms::ObtenerCelda(*this, SsprCtaCte_, fila, columna, false, formato);
            };
            const std::string tipo = celda(5), codigo = celda(6), letra = celda(7),
                              fecha = celda(13, "DD/MM/AAAA");
            const long long puntoVenta = numero(celda(8)), numeroComprobante = numero(celda(9));
            r.poner(campoimp::TipoEntidad, db::Value(celda(1)));
            r.poner(campoimp::CodigoEntidad, db::Value(documents::CerosCopia(numero(celda(2)), 5) +
                                                       documents::CerosCopia(numero(celda(3)), 10)));
            r.poner(campoimp::CodigoCtaCte, db::Value(celda(4)));
            r.poner(campoimp::TipoConCtaCte, db::Value(tipo));
            r.poner(campoimp::ConceptoCtaCte, db::Value(codigo));
            r.poner(campoimp::FechaMovimiento, db::Value(fecha));
            r.directo(campoimp::ClaveMovimiento, letra.substr(0, 1) + documents::CerosCopia(puntoVenta, 5) +
                                                     documents::CerosCopia(numeroComprobante, 10));
            const long long cuota = numero(celda(15));
            r.poner(campoimp::DivisMovimiento,
                    db::Value(std::to_string(cuota == 0 && !esMonto(celda(15)) ? 1 : cuota)));
            r.poner(campoimp::Afectacion, db::Value(celda(17)));
            r.poner(campoimp::Agrupacion, db::Value(celda(12)));
            r.poner(campoimp::Moneda, db::Value(celda(colctacte::Moneda)));
            const std::string cambio = celda(colctacte::Cambio);
            r.poner(campoimp::Cambio, db::Value(esMonto(cambio) ? cambio : std::string()));
            r.poner(campoimp::DeudaMoneda, db::Value(esMonto(celda(20)) ? celda(20) : std::string()));
            r.poner(campoimp::DeudaLocal, db::Value(celda(24)));
            PonerPagoLinea(r, documents::MontoCopia(celda(colctacte::Pago)), celda(colctacte::Pago), cambio,
                           celda(21), celda(22), fila, "Cta. Cte.");
            // The reference: the vale's tag, else the request's; the voucher; the row's own text.
            const std::string letraVale = celda(27);
            const long long uenVale = numeroEstricto(celda(28), "Uen Vale"),
                            numeroVale = numeroEstricto(celda(29), "Numero Vale");
            const long long uenPop = numeroEstricto(celda(colctacte::UenPop), "Uen Pop"),
                            caratulaPop = numeroEstricto(celda(colctacte::CaratulaPop), "Caratula Pop"),
                            numeroPop = numeroEstricto(celda(colctacte::NumeroPop), "Numero Pop");
            std::string etiqueta = EtiquetaVale(letraVale, uenVale, numeroVale);
            if (etiqueta.empty()) etiqueta = EtiquetaPedido(uenPop, numeroPop);
            std::string referencia = ConEtiqueta(
                etiqueta, DescripcionComprobante(tipo, codigo, letra, puntoVenta, numeroComprobante, fecha));
            const std::string extra = FiltrarReferenciaComprobante(tipo, celda(14));
            if (!extra.empty()) referencia += "-" + extra;
            r.directo(campoimp::Referencia, referencia);
            if (!letraVale.empty() && uenVale > 0 && numeroVale > 0)
                r.poner(campoimp::BanClaveMovimiento, db::Value(ClaveVale(letraVale, uenVale, numeroVale)));
            r.poner(campoimp::BanFechaMovimiento, db::Value(fechaVacia));
            r.poner(campoimp::BanFechaVencimiento, db::Value(fechaVacia));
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
