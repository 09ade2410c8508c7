// What the canje's save and deletion take from its current-account, D/C current-account and Varios grids
// for the current accounts (the posting in posting/CtaCteCanje): the Varios payments through the treasury
// documents' shared sundry postings, the exchange difference of one payment, and the reversal of a
// stored canje's current-account side from the lines its load filled.
#include "documents/CopiaCaratula.h"
#include "documents/EncabezadoTesoreria.h"
#include "documents/posting/PagosVarios.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/canje/IEMFRMCanjes.h"
#include "treasury/canje/posting/CtaCteCanje.h"

namespace treasury::canje {

namespace {

// The D/C current-account grid's columns of a movement.
namespace coldc {
constexpr int Numero = 1, Cuenta = 2, Codigo = 6, CodigoCtaCte = 10, TipoEntidad = 12;
}

}  // namespace

documents::PagosVarios IEMFRMCanjes::PagosVariosCanje() {
    documents::PagosVarios v;
    v.documento.sucursal = GI_Cla_CAR_SUCURSAL;
    v.documento.caratula = GL_Cla_CAR_CARATULA;
    v.documento.fecha = std::string(os::trimSpaces(FmskFechaIngreso.text()));
    // The canje's exchange difference is its own (the canje is the paying document of both sides).
    v.documento.diferencia = [this](const documents::CuotaImputada& cuota, const documents::PagoCuota& pago) {
        ComprobanteDiferenciaCotizacion(cuota, pago);
    };
    return v;
}

std::vector<documents::CuotaImputada> IEMFRMCanjes::CuotasVarios() {
    std::vector<documents::CuotaImputada> cuotas;
    const int filas = documents::FilasDatos(*this, SsprVarios, Tabla(subarea::Varios));
    for (int fila = 1; fila <= filas; ++fila)
        cuotas.push_back(documents::CuotaVariosFila(*this, SsprVarios, fila, s_));
    return cuotas;
}

void IEMFRMCanjes::ActPagosVarios() {
    CanjeAGrabar c;
    c.sucursal = GI_Cla_CAR_SUCURSAL;
    c.ctaCte.cuotasVarios = CuotasVarios();
    c.ctaCte.fechaVarios = PagosVariosCanje().documento.fecha;
    treasury::canje::ActPagosVarios(s_, c, GL_Cla_CAR_CARATULA);
}

void IEMFRMCanjes::BajaPagosVarios() {
    CanjeABorrar c;
    c.sucursal = GI_Cla_CAR_SUCURSAL;
    c.caratula = GL_Cla_CAR_CARATULA;
    c.ctaCte.fecha = PagosVariosCanje().documento.fecha;
    c.cuotasVarios = CuotasVarios();
    treasury::canje::BajaPagosVarios(s_, c);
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
