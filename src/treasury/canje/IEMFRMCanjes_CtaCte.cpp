// What the canje's save and deletion take from its current-account, D/C current-account and Varios grids
// for the current accounts (the posting in posting/CtaCteCanje): the instalment of a Varios line with its
// figures, the exchange difference of one payment, and the reversal of a stored canje's current-account
// side from the lines its load filled.
#include "documents/CopiaCaratula.h"
#include "documents/EncabezadoTesoreria.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/Parametros.h"
#include "treasury/canje/IEMFRMCanjes.h"
#include "treasury/canje/posting/CtaCteCanje.h"

#include <optional>

namespace treasury::canje {

namespace {

using db::Currency;

const Currency kUno = Currency::fromUnits(Currency::kScale);

std::optional<Currency> monto(const std::string& t) {
    return Currency::parse(os::trimSpaces(t));
}
// A rate cell: 1 when empty, not a number, 0 or negative.
Currency cambio(const std::string& t) {
    const std::optional<Currency> c = monto(t);
    return c && *c > Currency{} ? *c : kUno;
}
long long entero(const std::string& t) {
    return documents::NumeroCopia(t).value_or(0);
}

// The D/C current-account grid's columns of a movement.
namespace coldc {
constexpr int Numero = 1, Cuenta = 2, Codigo = 6, CodigoCtaCte = 10, TipoEntidad = 12;
}

}  // namespace

documents::CuotaImputada IEMFRMCanjes::CuotaVariosFila(int fila) {
    const auto celda = [&](int columna, const char* formato = "") {
        return forms::ObtenerCelda(*this, SsprVarios, fila, columna, false, formato);
    };
    documents::CuotaImputada c;
    ClaveComprobanteCtaCte& k = c.clave;
    // A sundry voucher's instalment is stored under no account: the Varios entity, UEN and account 0.
    k.TipoEntidad = ParametroIE(s_, "PAR_ENT_VARIOS").toInt16();
    k.UenCuenta = 0;
    k.CodigoCuenta = 0;
    k.CodigoCtaCte = 1;
    k.TipoConcepto = celda(4);
    k.Concepto = celda(5);
    k.Letra = celda(6);
    k.PuntoVenta = static_cast<std::int16_t>(entero(celda(2)));
    k.Numero = static_cast<std::int32_t>(entero(celda(3)));
    k.Fecha = celda(9, "DD/MM/AAAA");
    if (k.Fecha.empty()) {
        const std::optional<db::DateTime> vacia =
            db::DateTime::parse(ParametroIE(s_, "PAR_GEN_FECHASINI").toText());
        if (vacia) k.Fecha = vacia->ddmmyyyy();
    }
    k.Cuota = static_cast<std::int16_t>(entero(celda(11)));
    c.afectacion = celda(colvarios::DH);
    const std::optional<long long> moneda = documents::NumeroCopia(celda(14));
    c.moneda = moneda ? static_cast<std::int16_t>(*moneda) : ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16();
    c.totalLocal = monto(celda(15)).value_or(Currency{});
    c.cambioOrigen = cambio(celda(17));
    c.cambio = cambio(celda(19));
    c.pagoLocal = monto(celda(colvarios::Pago)).value_or(Currency{});
    return c;
}

void IEMFRMCanjes::ComprobanteDiferenciaCotizacion(const documents::CuotaImputada& cuota,
                                                   const documents::PagoCuota& pago) {
    treasury::canje::ComprobanteDiferenciaCotizacion(s_, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA, cuota,
                                                     pago);
}

CtaCteCanjeABorrar IEMFRMCanjes::CtaCteABorrar() {
    CtaCteCanjeABorrar c;
    c.sucursal = GI_Cla_CAR_SUCURSAL;
    c.caratula = GL_Cla_CAR_CARATULA;
    c.fecha = std::string(os::trimSpaces(FmskFechaIngreso.text()));
    const int cuotas = documents::FilasDatos(*this, SsprCtaCte, Tabla(subarea::CtaCte));
    for (int fila = 1; fila <= cuotas; ++fila)
        c.cuotas.push_back(documents::CuotaImputadaFila(*this, SsprCtaCte, fila, s_).clave);
    const int notas = documents::FilasDatos(*this, SsprDCCtaCte, Tabla(subarea::DCCtaCte));
    for (int fila = 1; fila <= notas; ++fila) {
        const auto celda = [&](int columna) {
            return forms::ObtenerCelda(*this, SsprDCCtaCte, fila, columna, false, "");
        };
        LineaDCCanje l;
        l.numero = celda(coldc::Numero);
        l.cuenta = celda(coldc::Cuenta);
        l.codigoDC = celda(coldc::Codigo);
        l.debeHaber = celda(coldcctacte::DH);
        l.codigoCtaCte =
            static_cast<std::int32_t>(documents::NumeroCopia(celda(coldc::CodigoCtaCte)).value_or(1));
        l.tipoEntidad =
            static_cast<std::int16_t>(documents::NumeroCopia(celda(coldc::TipoEntidad)).value_or(1));
        c.lineasDC.push_back(std::move(l));
    }
    return c;
}

void IEMFRMCanjes::BajaCtaCte() {
    treasury::canje::BajaCtaCte(s_, CtaCteABorrar());
}

}  // namespace treasury::canje
