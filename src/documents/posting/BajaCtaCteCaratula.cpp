/*
 * Undoes what a document did to the current accounts by calling removal procedures with the full
 * key of each instalment or movement. ReversionPagos keeps its two prepared calls between
 * instalments, whereas the movement functions prepare theirs on every call. ponerMovimiento fills
 * the shared key, so each caller adds only the parameters that follow it.
 */
#include "documents/posting/BajaCtaCteCaratula.h"

#include "documents/posting/ImputacionCtaCte.h"
#include "platform/os/Text.h"
#include "treasury/library/CuotasCtaCte.h"

namespace documents {

namespace {

using db::Value;

constexpr std::int16_t kImputacion = 1;

std::string recortado(const std::string& t) {
    return std::string(os::trimSpaces(t));
}
// The two leading characters and the rest, each trimmed ("01" "1001" of "011001").
std::string cabeza(const std::string& t) {
    return recortado(t.substr(0, 2));
}
std::string cola(const std::string& t) {
    // The length check matters: substr(2) throws on a text shorter than two characters, while here
    // such a text simply has an empty rest.
    return t.size() > 2 ? recortado(t.substr(2)) : std::string();
}

// The key's ten values from 1, in the procedures' order.
void ponerMovimiento(data::LlamadaListado& q, const MovimientoABorrar& m) {
    // Positions 1 to 10 belong to the key, so the callers' own values start at 11; changing the
    // key means renumbering them all.
    q.poner(1, Value(m.tipoEntidad));
    q.poner(2, Value(m.uenCuenta));
    q.poner(3, Value(m.codigoCuenta));
    q.poner(4, Value(m.codigoCtaCte));
    q.poner(5, Value(m.tipo));
    q.poner(6, Value(m.codigo));
    q.ponerTexto(7, m.letra);
    q.poner(8, Value(m.puntoVenta));
    q.poner(9, Value(m.numero));
    q.poner(10, Value(m.fecha));
}

void bajaImpuestos(data::Session& s, const MovimientoABorrar& m) {
    data::LlamadaListado q(s, "{? = call Baja_Iectasctesim (?,?,?,?,?,?,?,?,?,?,?,?)}");
    ponerMovimiento(q, m);
    q.poner(11, Value(std::int16_t{1}));
    q.poner(12, Value(s.GLO_CodigoUEN));
    q.ejecutar();
}

}  // namespace

ReversionPagos::ReversionPagos(data::Session& s, std::int16_t sucursal, std::int32_t caratula)
    : s_(s), sucursal_(sucursal), caratula_(caratula) {}

db::Currency ReversionPagos::Revertir(const treasury::ClaveComprobanteCtaCte& k) {
    // The total must be read before Baja_PagoAplicadoCtaCte runs, since that call removes the
    // payments it is added up from.
    db::Currency moneda;
    treasury::ObtenerTotalPagosCuotaCaratula(data::ConexionGrabacion(s_), k, sucursal_, caratula_,
                                             kImputacion, moneda);
    // Prepared on the first instalment only; later ones reuse the call and set all its parameters
    // again.
    if (!pagos_) pagos_.emplace(s_, "{? = call Baja_PagoAplicadoCtaCte (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)}");
    PonerClaveCuota(*pagos_, 1, k);
    // A key without an instalment number is sent as instalment 0, here and in the second call.
    pagos_->poner(11, Value(k.Cuota.value_or(0)));
    pagos_->ponerTexto(12, std::to_string(sucursal_));
    pagos_->ponerTexto(13, std::to_string(caratula_));
    pagos_->ponerTexto(14, std::to_string(kImputacion));
    pagos_->poner(15, Value(s_.GLO_CodigoUEN));
    pagos_->ejecutar();
    if (!neto_) neto_.emplace(s_, "{? = call Modi_NetoImputadoCtaCte (?,?,?,?,?,?,?,?,?,?,?,?,?,?)}");
    PonerClaveCuota(*neto_, 1, k);
    neto_->poner(11, Value(k.Cuota.value_or(0)));
    // The amount goes negated: 250 paid is sent as -250, which takes the paid total back down.
    neto_->poner(12, Value(db::Currency{} - moneda));
    neto_->ponerTexto(13, "0");
    neto_->poner(14, Value(s_.GLO_CodigoUEN));
    neto_->ejecutar();
    return moneda;
}

MovimientoABorrar MovimientoLineaDC(const LineaDCABorrar& l, std::int16_t sucursal,
                                    const std::string& fecha) {
    MovimientoABorrar m;
    m.tipoEntidad = std::to_string(l.tipoEntidad);
    m.uenCuenta = cabeza(l.cuenta);
    m.codigoCuenta = cola(l.cuenta);
    m.codigoCtaCte = std::to_string(l.codigoCtaCte);
    m.tipo = cabeza(l.codigoDC);
    m.codigo = cola(l.codigoDC);
    // The letter's place carries the side, so a debit and a credit note with the same number have
    // different keys.
    m.letra = l.debeHaber == "D" ? "D" : "H";
    m.puntoVenta = std::to_string(sucursal);
    m.numero = l.numero;
    m.fecha = fecha;
    return m;
}

void BajaMovimientoCtaCte(data::Session& s, const MovimientoABorrar& m, bool impuestos) {
    data::LlamadaListado q(s, "{? = call Baja_Iectasctes (?,?,?,?,?,?,?,?,?,?,?,?)}");
    ponerMovimiento(q, m);
    q.ponerTexto(11, "1");
    q.poner(12, Value(s.GLO_CodigoUEN));
    q.ejecutar();
    // The tax detail is found by the movement's own key, so `m` must be the same for both calls.
    if (impuestos) bajaImpuestos(s, m);
}

void BajaMovimientoPropio(data::Session& s, const MovimientoABorrar& m, bool impuestos) {
    data::LlamadaListado q(s, "{? = call Baja_Iectasctes_Tot (?,?,?,?,?,?,?,?,?,?,?)}");
    ponerMovimiento(q, m);
    q.poner(11, Value(s.GLO_CodigoUEN));
    q.ejecutar();
    if (impuestos) bajaImpuestos(s, m);
}

}  // namespace documents
