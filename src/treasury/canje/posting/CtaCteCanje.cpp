#include "treasury/canje/posting/CtaCteCanje.h"

#include "data/LlamadaListado.h"
#include "documents/posting/BajaCaratula.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/CuotasCtaCte.h"

#include <optional>

namespace treasury::canje {

namespace {

using db::Value;

constexpr std::int32_t kOpcionValesFletes = 20;
// The canje's payments are its first imputation.
constexpr std::int16_t kImputacion = 1;

std::string recortado(const std::string& t) {
    return std::string(os::trimSpaces(t));
}
// The two leading characters and the rest, each trimmed ("01" "1001" of "011001").
std::string cabeza(const std::string& t) {
    return recortado(t.substr(0, 2));
}
std::string cola(const std::string& t) {
    return t.size() > 2 ? recortado(t.substr(2)) : std::string();
}

// What the canje paid on the instalment in its currency, read inside the deletion before the payment
// goes (0 for a line that paid 0; a payment no longer stored is refused by its removal).
db::Currency pagadoPorCanje(data::Session& s, const CtaCteCanjeABorrar& c, const ClaveComprobanteCtaCte& k) {
    db::Currency moneda;
    ObtenerTotalPagosCuotaCaratula(data::ConexionGrabacion(s), k, c.sucursal, c.caratula, kImputacion,
                                   moneda);
    return moneda;
}

void bajaCuotas(data::Session& s, const CtaCteCanjeABorrar& c) {
    std::optional<data::LlamadaListado> pagos, neto;
    for (const ClaveComprobanteCtaCte& k : c.cuotas) {
        const db::Currency pagado = pagadoPorCanje(s, c, k);
        if (!pagos) pagos.emplace(s, "{? = call Baja_PagoAplicadoCtaCte (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)}");
        documents::PonerClaveCuota(*pagos, 1, k);
        pagos->poner(11, Value(k.Cuota.value_or(0)));
        pagos->poner(12, Value(c.sucursal));
        pagos->poner(13, Value(c.caratula));
        pagos->ponerTexto(14, std::to_string(kImputacion));
        pagos->poner(15, Value(s.GLO_CodigoUEN));
        pagos->ejecutar();
        if (!neto) neto.emplace(s, "{? = call Modi_NetoImputadoCtaCte (?,?,?,?,?,?,?,?,?,?,?,?,?,?)}");
        documents::PonerClaveCuota(*neto, 1, k);
        neto->poner(11, Value(k.Cuota.value_or(0)));
        neto->poner(12, Value(db::Currency{} - pagado));
        neto->ponerTexto(13, "0");
        neto->poner(14, Value(s.GLO_CodigoUEN));
        neto->ejecutar();
    }
}

// The ten values of the canje's own movement of a D/C line: it was posted at the canje's branch, under
// the line's number and side, on the canje's date.
void ponerMovimiento(data::LlamadaListado& q, const CtaCteCanjeABorrar& c, const LineaDCCanje& l) {
    q.ponerTexto(1, std::to_string(l.tipoEntidad));
    q.poner(2, Value(cabeza(l.cuenta)));
    q.poner(3, Value(cola(l.cuenta)));
    q.ponerTexto(4, std::to_string(l.codigoCtaCte));
    q.poner(5, Value(cabeza(l.codigoDC)));
    q.poner(6, Value(cola(l.codigoDC)));
    q.ponerTexto(7, l.debeHaber == "D" ? "D" : "H");
    q.ponerTexto(8, std::to_string(c.sucursal));
    q.poner(9, Value(l.numero));
    q.poner(10, Value(c.fecha));
}

void bajaLineasDC(data::Session& s, const CtaCteCanjeABorrar& c) {
    std::optional<data::LlamadaListado> movimiento, impuestos;
    for (const LineaDCCanje& l : c.lineasDC) {
        if (!movimiento) movimiento.emplace(s, "{? = call Baja_Iectasctes (?,?,?,?,?,?,?,?,?,?,?,?)}");
        ponerMovimiento(*movimiento, c, l);
        movimiento->ponerTexto(11, "1");
        movimiento->poner(12, Value(s.GLO_CodigoUEN));
        movimiento->ejecutar();
        if (!impuestos) impuestos.emplace(s, "{? = call Baja_Iectasctesim (?,?,?,?,?,?,?,?,?,?,?,?)}");
        ponerMovimiento(*impuestos, c, l);
        impuestos->poner(11, Value(std::int16_t{1}));
        impuestos->poner(12, Value(s.GLO_CodigoUEN));
        impuestos->ejecutar();
    }
}

}  // namespace

void ComprobanteDiferenciaCotizacion(data::Session& s, std::int16_t sucursal, std::int32_t caratula,
                                     const documents::CuotaImputada& cuota,
                                     const documents::PagoCuota& pago) {
    documents::DocumentoImputador d;
    d.sucursal = sucursal;
    d.caratula = caratula;
    documents::ComprobanteDiferenciaCotizacion(s, d, cuota, pago);
}

void BajaCtaCte(data::Session& s, const CtaCteCanjeABorrar& c) {
    bajaCuotas(s, c);
    bajaLineasDC(s, c);
    documents::BajaPorCaratula(s, "Baja_CtaCte_X_Caratula", c.sucursal, c.caratula);
    documents::BajaPorCaratula(s, "Baja_CtaCteDC_X_Caratula", c.sucursal, c.caratula);
    if (permisos::ObtenerParametroComportamiento(s, s.GLO_CodigoUEN, kOpcionValesFletes) == "1")
        documents::BajaPorCaratula(s, "Baja_IectasctesFLCaratula", c.sucursal, c.caratula);
}

}  // namespace treasury::canje
