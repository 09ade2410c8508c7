/*
 * Completes the records of a payment order's journal entry with the numbers the save took, then
 * has the accounting engine write it. ArmarAsientoOrdenPago builds the header and lines without
 * running the engine, and GrabarAsientoOrdenPago starts from that same result, so a change to the
 * entry belongs in the former.
 */
#include "treasury/payment_order/posting/AsientoOrdenPago.h"

#include "treasury/library/Monedas.h"

#include <stdexcept>

namespace treasury::payment_order {

std::string ReferenciaAsientoOrdenPago(const std::string& titulo, std::int32_t ordenPago,
                                       const std::string& detalle) {
    return titulo + "-OP: " + std::to_string(ordenPago) + "-" + detalle;
}

void ArmarAsientoOrdenPago(data::Session& s, const AsientoOrdenPago& a, const NumerosAsientoOrdenPago& n,
                           db::Currency anticipoAplicado, business::CabeceraAsiento& c,
                           std::vector<business::RenglonAsiento>& renglones) {
    // A copy is completed, so the records the form read stay as they were.
    documents::AsientoCaratula registro = a.asiento;
    registro.caratula = n.caratula;
    registro.asiento = n.asiento;
    registro.referencia = ReferenciaAsientoOrdenPago(a.titulo, n.ordenPago, a.detalle);
    registro.sucursalAntiguedad = n.sucursalAntiguedad;
    registro.caratulaAntiguedad = n.caratulaAntiguedad;
    registro.anticipoAplicado = anticipoAplicado;
    documents::ArmarAsientoCaratula(s, registro, c, renglones);
}

void GrabarAsientoOrdenPago(data::Session& s, const AsientoOrdenPago& a, const NumerosAsientoOrdenPago& n,
                            db::Currency anticipoAplicado) {
    business::CabeceraAsiento c;
    std::vector<business::RenglonAsiento> renglones;
    ArmarAsientoOrdenPago(s, a, n, anticipoAplicado, c, renglones);
    business::LAPL_NORAX motor(s, ParametrosContablesSesion(s));
    // The engine reports a refusal by its result; raising here keeps the save from going on
    // without the entry.
    if (!motor.GenerarAsiento(c, renglones)) throw std::runtime_error("GenerarAsiento");
}

}  // namespace treasury::payment_order
